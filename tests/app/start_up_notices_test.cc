// The notices of the software composition are recognised by their exact type,
// category and text, and nothing else is.
#include <gtest/gtest.h>

#include <string_view>

#include "app/qt/start_up_notices.h"

namespace modian::test {
namespace {

constexpr std::string_view kNoContext =
    "QXcbIntegration: Cannot create platform OpenGL context, neither GLX nor "
    "EGL are enabled";
constexpr std::string_view kNoBackend = "No suitable graphics backend found\n";

struct Case {
  QtMsgType type;
  std::string_view category;
  std::string_view message;
  bool dropped;
};

TEST(StartUpNoticesTest, OnlyTheExactNoticesAreRecognised) {
  const Case cases[] = {
      {QtWarningMsg, "default", kNoContext, true},
      {QtWarningMsg, "default", kNoBackend, true},
      // The same text as a graver message, or from elsewhere.
      {QtCriticalMsg, "default", kNoContext, false},
      {QtFatalMsg, "default", kNoBackend, false},
      {QtInfoMsg, "default", kNoBackend, false},
      {QtWarningMsg, "js", kNoBackend, false},
      {QtWarningMsg, "qt.qpa.gl", kNoContext, false},
      // Part of a notice, or more than it.
      {QtWarningMsg, "default", "No suitable graphics backend found", false},
      {QtWarningMsg, "default", "QXcbIntegration: Cannot create platform OpenGL context", false},
      {QtWarningMsg, "default", "No suitable graphics backend found\nat all\n", false},
      {QtWarningMsg, "default", "", false},
      // Real warnings of the same start-up.
      {QtWarningMsg, "default", "QXcbConnection: XCB error: 3 (BadWindow)", false},
      {QtWarningMsg, "default",
       "Unknown scale factor rounding policy: Bogus. Supported values are: "
       "Round, Ceil, Floor, RoundPreferFloor, PassThrough.",
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSoftwareCompositionNotice(c.type, c.category, c.message),
              c.dropped)
        << "type " << c.type << ", category \"" << c.category
        << "\", message \"" << c.message << "\"";
  }
}

}  // namespace
}  // namespace modian::test
