/*
 * Writes a small uncompressed SWF movie as bytes. BitWriter packs the bit fields of rectangles,
 * shape records and matrices. AppendTag wraps each tag body in its record header. WriteSwf first
 * builds every tag, then the header, and last the file prefix, because the prefix holds the total
 * length.
 */
#include "tests/support/swf_writer.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <utility>

namespace modian::test {
namespace {

// SWF coordinates are in twips, so a 200-pixel stage is 4000 units wide.
constexpr int kTwipsPerPixel = 20;

enum TagCode : int {
  kEnd = 0,
  kShowFrame = 1,
  kDefineShape = 2,
  kSetBackgroundColor = 9,
  kDoAction = 12,
  kPlaceObject2 = 26,
};

// SWF packs rectangles, matrices and shape records MSB first.
class BitWriter {
 public:
  // Writes the low `bits` bits of `value`, high bit first, so Unsigned(5, 3) writes 1, 0, 1.
  void Unsigned(std::uint32_t value, int bits) {
    for (int bit = bits - 1; bit >= 0; --bit) Bit((value >> bit) & 1U);
  }
  // Keeps only the low `bits` bits of the two's complement, so -1 in 4 bits is 1111.
  void Signed(std::int32_t value, int bits) {
    Unsigned(static_cast<std::uint32_t>(value) & ((1U << bits) - 1U), bits);
  }
  // Pads a partly filled last byte with zero bits. This lets each structure built with its own
  // writer end on a whole byte.
  std::string Finish() {
    if (used_ != 0) {
      bytes_.push_back(static_cast<char>(current_));
      current_ = 0;
      used_ = 0;
    }
    return std::move(bytes_);
  }

 private:
  void Bit(std::uint32_t bit) {
    // `used_` counts the bits already in `current_`, so the first bit of each byte lands at 0x80.
    current_ = static_cast<std::uint8_t>(current_ | (bit << (7 - used_)));
    if (++used_ == 8) {
      bytes_.push_back(static_cast<char>(current_));
      current_ = 0;
      used_ = 0;
    }
  }
  std::string bytes_;
  std::uint8_t current_ = 0;
  int used_ = 0;
};

// Bits a two's-complement field needs for `value`, sign bit included.
int SignedBits(std::int32_t value) {
  // A negative value is measured through its complement. 4000 needs 12 bits plus the sign, so 13;
  // -4000 gives 3999, also 13; 0 and -1 give 1.
  const std::uint32_t magnitude =
      static_cast<std::uint32_t>(value < 0 ? ~value : value);
  return std::bit_width(magnitude) + 1;
}

// Starting at 1 gives an empty list one bit.
int SignedBits(std::initializer_list<std::int32_t> values) {
  int bits = 1;
  for (std::int32_t value : values) bits = std::max(bits, SignedBits(value));
  return bits;
}

void AppendU8(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xFF));
}
// SWF integers are little-endian, low byte first.
void AppendU16(std::string& out, int value) {
  AppendU8(out, value);
  AppendU8(out, value >> 8);
}
void AppendU32(std::string& out, std::uint32_t value) {
  AppendU16(out, static_cast<int>(value & 0xFFFF));
  AppendU16(out, static_cast<int>(value >> 16));
}
void AppendRgb(std::string& out, Rgb colour) {
  AppendU8(out, colour.red);
  AppendU8(out, colour.green);
  AppendU8(out, colour.blue);
}

// The 5-bit count comes first, then four fields of that width. For (0, 4000, 0, 4000) that is 5 +
// 4 × 13 = 57 bits, padded to 8 bytes.
std::string Rect(std::int32_t xMin, std::int32_t xMax, std::int32_t yMin,
                 std::int32_t yMax) {
  const int bits = SignedBits({xMin, xMax, yMin, yMax});
  BitWriter writer;
  writer.Unsigned(static_cast<std::uint32_t>(bits), 5);
  for (std::int32_t value : {xMin, xMax, yMin, yMax}) writer.Signed(value, bits);
  return writer.Finish();
}

// A body shorter than 63 bytes fits its length into the low six bits. A length of 63 or more
// writes 0x3F there and follows it with a 32-bit length.
void AppendTag(std::string& out, int code, const std::string& body) {
  if (body.size() < 0x3F) {
    AppendU16(out, (code << 6) | static_cast<int>(body.size()));
  } else {
    AppendU16(out, (code << 6) | 0x3F);
    AppendU32(out, static_cast<std::uint32_t>(body.size()));
  }
  out += body;
}

std::string DefineShapeBody(int shapeId, std::int32_t width, std::int32_t height,
                            Rgb fill) {
  std::string body;
  AppendU16(body, shapeId);
  body += Rect(0, width, 0, height);
  AppendU8(body, 1);     // fill styles
  AppendU8(body, 0x00);  // solid
  AppendRgb(body, fill);
  AppendU8(body, 0);     // line styles
  AppendU8(body, 0x10);  // one fill-style bit, no line-style bits

  BitWriter shape;
  // Style change: move to (0, 0) with fill style 1 on the right of the edges.
  shape.Unsigned(0, 1);
  // After the 5-bit flags come a 5-bit move size of 1, two 1-bit zero moves, and the fill index
  // written in the single fill-style bit declared above.
  shape.Unsigned(0b00101, 5);
  shape.Unsigned(1, 5);
  shape.Signed(0, 1);
  shape.Signed(0, 1);
  shape.Unsigned(1, 1);
  // Four straight edges, each vertical or horizontal, clockwise.
  const std::int32_t edges[4][2] = {
      {width, 0}, {0, height}, {-width, 0}, {0, -height}};
  for (const auto& [dx, dy] : edges) {
    const bool vertical = dx == 0;
    const std::int32_t delta = vertical ? dy : dx;
    // The edge stores its bit count minus 2 in four bits, so the count is at least 2. A 2000-twip
    // edge needs 12 bits and stores 10.
    const int bits = std::max(SignedBits(delta), 2);
    shape.Unsigned(1, 1);  // edge record
    shape.Unsigned(1, 1);  // straight
    shape.Unsigned(static_cast<std::uint32_t>(bits - 2), 4);
    shape.Unsigned(0, 1);  // not a general line
    // This flag says which single delta follows. Each edge is axis-aligned, so the other delta is
    // zero and is left out.
    shape.Unsigned(vertical ? 1 : 0, 1);
    shape.Signed(delta, bits);
  }
  // A zero type bit followed by five zero flags ends the shape.
  shape.Unsigned(0, 6);  // end of shape
  body += shape.Finish();
  return body;
}

// Places `shapeId` at depth 1, or with `move` moves what is there (and
// replaces it with `shapeId` unless that is 0).
std::string PlaceObjectBody(bool move, int shapeId, std::int32_t x,
                            std::int32_t y) {
  std::string body;
  const int hasMatrix = 0x04;
  const int hasCharacter = 0x02;
  const int isMove = 0x01;
  const bool placesCharacter = shapeId != 0;
  AppendU8(body, hasMatrix | (placesCharacter ? hasCharacter : 0) |
                     (move ? isMove : 0));
  // Every placement uses depth 1, so later frames move the one object placed in the first frame.
  AppendU16(body, 1);  // depth
  if (placesCharacter) AppendU16(body, shapeId);
  BitWriter matrix;
  // The matrix is a translation only, sized by the larger of `x` and `y`.
  matrix.Unsigned(0, 1);  // no scale
  matrix.Unsigned(0, 1);  // no rotation
  const int bits = SignedBits({x, y});
  matrix.Unsigned(static_cast<std::uint32_t>(bits), 5);
  matrix.Signed(x, bits);
  matrix.Signed(y, bits);
  body += matrix.Finish();
  return body;
}

// ActionStop, then ActionEndFlag.
std::string StopActionBody() { return std::string("\x07\x00", 2); }

}  // namespace

std::string WriteSwf(const SwfMovie& movie) {
  // For 200 × 200 pixels the stage is 4000 twips square and the shape 2000. Placed at 1000 + frame
  // × 40, it covers the middle half and drifts right by 2 pixels a frame.
  const std::int32_t stageWidth = movie.widthPixels * kTwipsPerPixel;
  const std::int32_t stageHeight = movie.heightPixels * kTwipsPerPixel;
  const std::int32_t shapeWidth = stageWidth / 2;
  const std::int32_t shapeHeight = stageHeight / 2;

  std::string tags;
  std::string background;
  AppendRgb(background, movie.background);
  AppendTag(tags, kSetBackgroundColor, background);
  const int fillShape = 1;
  AppendTag(tags, kDefineShape,
            DefineShapeBody(fillShape, shapeWidth, shapeHeight, movie.fill));
  const int firstFrameShape = movie.firstFrameFill ? 2 : fillShape;
  if (movie.firstFrameFill) {
    AppendTag(tags, kDefineShape,
              DefineShapeBody(firstFrameShape, shapeWidth, shapeHeight,
                              *movie.firstFrameFill));
  }
  for (int frame = 0; frame < movie.frames; ++frame) {
    // A few pixels of drift each frame keeps the middle of the stage covered.
    const std::int32_t x = stageWidth / 4 + frame * 2 * kTwipsPerPixel;
    const std::int32_t y = stageHeight / 4;
    // Only frame index 1 swaps in the `fill` shape. Later frames pass 0 and only move, and a
    // one-frame movie never swaps.
    const bool swapsInFill = frame == 1 && firstFrameShape != fillShape;
    const int placed =
        frame == 0 ? firstFrameShape : (swapsInFill ? fillShape : 0);
    AppendTag(tags, kPlaceObject2, PlaceObjectBody(frame > 0, placed, x, y));
    // The stop action sits before the last ShowFrame, so it belongs to that frame.
    if (movie.stopsOnLastFrame && frame == movie.frames - 1) {
      AppendTag(tags, kDoAction, StopActionBody());
    }
    AppendTag(tags, kShowFrame, "");
  }
  AppendTag(tags, kEnd, "");

  std::string header = Rect(0, stageWidth, 0, stageHeight);
  // The frame rate is 8.8 fixed point, so 12 is written as 12 << 8.
  AppendU16(header, movie.framesPerSecond << 8);
  AppendU16(header, movie.frames);

  std::string file = "FWS";
  AppendU8(file, 10);
  // The length counts the 8 bytes of signature, version and length as well.
  AppendU32(file, static_cast<std::uint32_t>(8 + header.size() + tags.size()));
  return file + header + tags;
}

}  // namespace modian::test
