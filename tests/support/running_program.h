// The real program on the X display, seen and driven from outside as a user
// would: started in a process group of its own, its window "墨点" found,
// measured, clicked, typed at and photographed with xdotool and ImageMagick,
// what it writes read back.
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace modian::test {

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowGeometry&) const = default;
};

void PrintTo(const WindowGeometry& geometry, std::ostream* out);

class RunningProgram {
 public:
  // Starts `program` with `environment` ("NAME=value" entries) added to this
  // process's own. The sites' hosts are refused on loopback (127.0.0.1:9),
  // and XDG_DATA_HOME is a folder of this run's own, unless `environment`
  // names them.
  explicit RunningProgram(const std::string& program,
                          const std::vector<std::string>& environment = {});
  // Kills the whole group: the program and the web engine's helpers.
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // The next line the program writes within `limit`, without its newline;
  // what it has written of a line so far when the wait runs out.
  std::string NextLine(std::chrono::milliseconds limit);
  // What the program has written to its standard output so far, whatever
  // NextLine has read of it; "" while nothing.
  std::string Output() const;
  // What the program has written to its standard error so far.
  std::string ErrorOutput() const;

  // The X id of the window "墨点" shown now, "" while none is. Asked each
  // time: Qt makes the native window anew when a web view first appears in
  // it, so its id changes and it is briefly unmapped.
  std::string Window() const;
  // Whether the window is shown within `limit`.
  bool WaitForWindow(std::chrono::milliseconds limit) const;
  // Where the window is on the screen now; all zero while none is shown.
  WindowGeometry Geometry() const;
  // The geometry once it has become `want` within `limit`, else as it is
  // when the wait runs out.
  WindowGeometry WaitForGeometry(
      const WindowGeometry& want,
      std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

  // What the user does, each true when xdotool did it. Click: a left click
  // at (`x`, `y`) of the window, the pointer coming in from the screen's
  // corner so that the window sees it enter. Press: the left button pressed
  // there the same way, and held until Release. Key: `key`, an xdotool key
  // name such as "Escape", typed into the window.
  // Drag: the left button pressed at the first of `points` of the window,
  // moved through the others and released at the last, as a stroke is
  // written. MoveTo: the window moved to (`x`, `y`) of the screen.
  bool Click(int x, int y) const;
  bool Press(int x, int y) const;
  bool Release() const;
  bool Key(const std::string& key) const;
  bool Drag(const std::vector<std::pair<int, int>>& points) const;
  bool MoveTo(int x, int y) const;

  // The colour at (`x`, `y`) of the window as the screen shows it, as
  // "#RRGGBB"; "" when it cannot be read.
  std::string Pixel(int x, int y) const;
  // Saves the window as the screen shows it to `path` (a PNG file); false
  // when that failed.
  bool Screenshot(const std::string& path) const;

  void Signal(int signal) const;
  bool Running();
  // The exit code (128 + the signal for a program killed) once the program
  // has ended within `limit`.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit);
  // Whether any process of the program's group is still running after
  // `limit`.
  bool GroupOutlives(std::chrono::milliseconds limit) const;

 private:
  // xdotool's words that bring the pointer from the screen's corner to
  // (`x`, `y`) of the window.
  std::vector<std::string> MoveInTo(int x, int y) const;
  bool Reaped();

  pid_t pid_ = -1;
  std::string folder_;  // holds the program's standard output and error
  std::size_t lineStart_ = 0;
  std::optional<int> exitCode_;
};

}  // namespace modian::test
