// Writes tiny uncompressed SWF movies for the player tests: one solid
// rectangle on a coloured stage, shown over a few frames.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace modian::test {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

struct SwfMovie {
  int widthPixels = 200;
  int heightPixels = 200;
  Rgb background;
  // A rectangle filled with this colour covers the middle half of the stage.
  Rgb fill;
  int frames = 4;
  int framesPerSecond = 12;
  // When set, frame 1 shows the rectangle in this colour instead of `fill`.
  std::optional<Rgb> firstFrameFill;
  // Whether the movie stops on its last frame instead of looping.
  bool stopsOnLastFrame = false;
};

// The bytes of an "FWS" file: SetBackgroundColor, DefineShape (a second one
// for `firstFrameFill`), PlaceObject2, then ShowFrame `frames` times (the
// shape moves a little each frame, and frame 2 swaps in the `fill` shape),
// with a DoAction that stops the movie before the last ShowFrame when
// `stopsOnLastFrame`, End.
std::string WriteSwf(const SwfMovie& movie);

}  // namespace modian::test
