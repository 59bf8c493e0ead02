// Every operation of each handler, in order, with the nested runs of
// OnMainWindowResized where the window's size is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/handlers.h"
#include "app/program_state.h"
#include "tests/support/recording_toolkit.h"
#include "text/gbk.h"

namespace modian::test {
namespace {

using Operations = std::vector<std::string>;

// ProgramMain is run against the recording toolkit, which keeps every toolkit call as one string
// in order. It returns 0 once the message loop and the window's destruction are recorded. Each
// write of MainWindow's size is followed by the view's own writes: its width is the window's width
// less 8 (145 → 137), and its height is the window's current height less 30. So the height write
// of 210 gives 180, while the earlier width write, made before the height was set, gives 212. The
// final pair of view writes appears a second time.
TEST(ProgramMainTest, RegistersHookBuildsCompactWindowAndRunsLoop) {
  RecordingToolkit toolkit;
  EXPECT_EQ(ProgramMain(), 0);
  EXPECT_EQ(toolkit.operations, (Operations{
                                    "register exit hook",
                                    "load window",
                                    "focus 编辑框1",
                                    "MainWindow.width := 145",
                                    "超文本浏览框1.width := 137",
                                    "超文本浏览框1.height := 212",
                                    "MainWindow.height := 210",
                                    "超文本浏览框1.width := 137",
                                    "超文本浏览框1.height := 180",
                                    "超文本浏览框1.width := 137",
                                    "超文本浏览框1.height := 180",
                                    "shown",
                                    "message loop",
                                    "window destroyed",
                                }));
}

// Only the end state is checked here, not the order of writes. The view's left of 184 lies past
// the window's width of 145, so 超文本浏览框1 has its full size but sits outside the compact window. The
// keyboard focus ends in the field.
TEST(ProgramMainTest, FirstShownCompactWithViewOutsideAndFocusInField) {
  RecordingToolkit toolkit;
  ProgramMain();
  const ControlState& window = toolkit.state[Control::MainWindow];
  EXPECT_EQ(window.width, 145);
  EXPECT_EQ(window.height, 210);
  const ControlState& view = toolkit.state[Control::超文本浏览框1];
  EXPECT_EQ(view.left, 184);
  EXPECT_EQ(view.top, 168);
  EXPECT_EQ(view.width, 137);
  EXPECT_EQ(view.height, 180);
  EXPECT_EQ(toolkit.focus, Control::编辑框1);
}

// `name` becomes the test's suffix through the instantiation below. `button` is the control that
// gets clicked, and `want` is the exact list of operations that the click must record.
struct HandlerCase {
  const char* name;
  Control button;
  Operations want;
};

// Each case in kHandlerCases runs once as its own test.
class HandlerWritesTest : public testing::TestWithParam<HandlerCase> {};

// ProgramMain runs first, so every click starts from the compact 145×210 window. Clearing the
// operations afterwards leaves only the click's own writes to compare. Because the window is 210
// tall when each click lands, every view height written right after a width write is 180 (210 −
// 30).
TEST_P(HandlerWritesTest, WritesEveryPropertyInOrder) {
  RecordingToolkit toolkit;
  ProgramMain();
  toolkit.operations.clear();
  toolkit.Click(GetParam().button);
  EXPECT_EQ(toolkit.operations, GetParam().want);
}

// In every panel case, resizing follows the same arithmetic. Opening the dictionary at 610×420
// writes the view 602 wide, then 180 high (old height 210 − 30), then 390 high (420 − 30). The
// Finder and Study cases first hide every other panel's strip and view, then show their own, then
// write the page address last. Each close case moves the focus to the field before it hides its
// own strip and view and shrinks the window back to 145×210. Picture is the only case whose writes
// are preceded by a wait begins/ends pair.
const HandlerCase kHandlerCases[] = {
    {"Dictionary",
     Control::按钮3,
     {
         "超文本浏览框3.visible := true",
         "外形框4.visible := true",
         "超文本浏览框1.visible := false",
         "超文本浏览框2.visible := false",
         "超文本浏览框3.height := 500",
         "超文本浏览框3.width := 840",
         "超文本浏览框3.left := -200",
         "超文本浏览框3.top := -80",
         "外形框4.left := 0",
         "外形框4.top := 0",
         "MainWindow.width := 610",
         "超文本浏览框1.width := 602",
         "超文本浏览框1.height := 180",
         "MainWindow.height := 420",
         "超文本浏览框1.width := 602",
         "超文本浏览框1.height := 390",
         "透明标签5.text := \"【春】\"",
         "超文本浏览框3.address := \"https://search.test:8080/ZdSearch.asp"
         "?Query=%B4%BA&Submit=%D7%D6%B5%E4%B2%E9%D1%AF&Search=SWord\"",
     }},
    {"Animation",
     Control::按钮2,
     {
         "透明标签4.text := \"【春】字的笔顺\"",
         "MainWindow.width := 500",
         "超文本浏览框1.width := 492",
         "超文本浏览框1.height := 180",
         "MainWindow.height := 520",
         "超文本浏览框1.width := 492",
         "超文本浏览框1.height := 490",
         "外形框3.visible := true",
         "外形框4.visible := false",
         "超文本浏览框3.visible := false",
         "超文本浏览框1.visible := true",
         "超文本浏览框2.visible := false",
         "外形框3.left := 0",
         "外形框3.top := 0",
         "超文本浏览框1.width := 510",
         "超文本浏览框1.height := 530",
         "超文本浏览框1.left := -5",
         "超文本浏览框1.top := -5",
         "超文本浏览框1.address := "
         "\"https://files.test/Files/WordSwf/%E6%98%A5.swf\"",
     }},
    {"Picture",
     Control::按钮1,
     {
         "透明标签3.text := \"【春】字的笔顺\"",
         "wait begins",
         "wait ends",
         "超文本浏览框2.visible := true",
         "外形框4.visible := false",
         "超文本浏览框3.visible := false",
         "外形框2.visible := true",
         "超文本浏览框2.disabled := true",
         "外形框3.visible := false",
         "超文本浏览框2.width := 1200",
         "超文本浏览框2.height := 1200",
         "超文本浏览框2.address := \"http.gif\"",
         "超文本浏览框2.left := -10",
         "超文本浏览框2.top := 15",
         "外形框2.left := 0",
         "MainWindow.width := 305",
         "超文本浏览框1.width := 297",
         "超文本浏览框1.height := 180",
         "MainWindow.height := 335",
         "超文本浏览框1.width := 297",
         "超文本浏览框1.height := 305",
     }},
    // The 查字 label opens its panel at the press, as "×" ends the program.
    {"Finder",
     Control::透明标签6,
     {
         "外形框4.visible := false",
         "超文本浏览框3.visible := false",
         "外形框3.visible := false",
         "超文本浏览框1.visible := false",
         "外形框2.visible := false",
         "超文本浏览框2.visible := false",
         "外形框6.visible := false",
         "超文本浏览框5.visible := false",
         "外形框5.visible := true",
         "超文本浏览框4.visible := true",
         "外形框5.left := 0",
         "外形框5.top := 0",
         "超文本浏览框4.width := 500",
         "超文本浏览框4.height := 490",
         "超文本浏览框4.left := 0",
         "超文本浏览框4.top := 30",
         "MainWindow.width := 500",
         "超文本浏览框1.width := 492",
         "超文本浏览框1.height := 180",
         "MainWindow.height := 520",
         "超文本浏览框1.width := 492",
         "超文本浏览框1.height := 490",
         "超文本浏览框4.address := \"modian://pages/finder.html\"",
     }},
    // The 生字 label the same way, hiding the 查字 panel's parts too.
    {"Study",
     Control::透明标签8,
     {
         "外形框4.visible := false",
         "超文本浏览框3.visible := false",
         "外形框3.visible := false",
         "超文本浏览框1.visible := false",
         "外形框2.visible := false",
         "超文本浏览框2.visible := false",
         "外形框5.visible := false",
         "超文本浏览框4.visible := false",
         "外形框6.visible := true",
         "超文本浏览框5.visible := true",
         "外形框6.left := 0",
         "外形框6.top := 0",
         "超文本浏览框5.width := 500",
         "超文本浏览框5.height := 490",
         "超文本浏览框5.left := 0",
         "超文本浏览框5.top := 30",
         "MainWindow.width := 500",
         "超文本浏览框1.width := 492",
         "超文本浏览框1.height := 180",
         "MainWindow.height := 520",
         "超文本浏览框1.width := 492",
         "超文本浏览框1.height := 490",
         "超文本浏览框5.address := \"modian://pages/study.html\"",
     }},
    {"DictionaryClose",
     Control::超级按钮1,
     {
         "focus 编辑框1",
         "外形框4.visible := false",
         "超文本浏览框3.visible := false",
         "MainWindow.width := 145",
         "超文本浏览框1.width := 137",
         "超文本浏览框1.height := 180",
         "MainWindow.height := 210",
         "超文本浏览框1.width := 137",
         "超文本浏览框1.height := 180",
     }},
    {"AnimationClose",
     Control::超级按钮8,
     {
         "focus 编辑框1",
         "外形框3.visible := false",
         "超文本浏览框1.visible := false",
         "MainWindow.width := 145",
         "超文本浏览框1.width := 137",
         "超文本浏览框1.height := 180",
         "MainWindow.height := 210",
         "超文本浏览框1.width := 137",
         "超文本浏览框1.height := 180",
     }},
    {"PictureClose",
     Control::超级按钮4,
     {
         "focus 编辑框1",
         "外形框2.visible := false",
         "超文本浏览框2.visible := false",
         "MainWindow.width := 145",
         "超文本浏览框1.width := 137",
         "超文本浏览框1.height := 180",
         "MainWindow.height := 210",
         "超文本浏览框1.width := 137",
         "超文本浏览框1.height := 180",
     }},
    {"FinderClose",
     Control::超级按钮9,
     {
         "focus 编辑框1",
         "外形框5.visible := false",
         "超文本浏览框4.visible := false",
         "MainWindow.width := 145",
         "超文本浏览框1.width := 137",
         "超文本浏览框1.height := 180",
         "MainWindow.height := 210",
         "超文本浏览框1.width := 137",
         "超文本浏览框1.height := 180",
     }},
    {"StudyClose",
     Control::超级按钮10,
     {
         "focus 编辑框1",
         "外形框6.visible := false",
         "超文本浏览框5.visible := false",
         "MainWindow.width := 145",
         "超文本浏览框1.width := 137",
         "超文本浏览框1.height := 180",
         "MainWindow.height := 210",
         "超文本浏览框1.width := 137",
         "超文本浏览框1.height := 180",
     }},
};

// The lambda turns each case's `name` into the test name. gtest needs these names to be unique and
// made of letters, digits and underscores only, and every name in kHandlerCases meets that.
INSTANTIATE_TEST_SUITE_P(Buttons, HandlerWritesTest,
                         testing::ValuesIn(kHandlerCases),
                         [](const auto& info) { return info.param.name; });

// Pressing the exit label does not return. It throws ProgramEnded with the exit code, so the FAIL
// after the press is reached only if nothing was thrown.
TEST(ExitLabelTest, PressEndsProgramAtOnceWithZero) {
  RecordingToolkit toolkit;
  ProgramMain();
  toolkit.operations.clear();
  try {
    // The position and button flags are passed as they stand. The test checks only that the press
    // ends the program and that nothing else is recorded.
    toolkit.PressLeftButton(Control::透明标签2, 3, 4, 1 | 2 | 4);
    FAIL() << "the press returned";
  } catch (const ProgramEnded& ended) {
    EXPECT_EQ(ended.exitCode, 0);
  }
  // Apart from the end of the program, the press writes no property and moves no focus.
  EXPECT_EQ(toolkit.operations, (Operations{"end program 0"}));
}

// `label` opens the panel, and `strip` and `view` are the two controls that choosing a character
// hides again.
struct ChoosingPanel {
  const char* name;
  Control label, strip, view;
};

class CharacterChosenTest : public testing::TestWithParam<ChoosingPanel> {};

// The page has typed the character into the field; the panel closes as its
// close button closes it, the focus in the field.
TEST_P(CharacterChosenTest, ClosesThePanelWithTheCharacterInTheField) {
  const ChoosingPanel& panel = GetParam();
  RecordingToolkit toolkit;
  ProgramMain();
  // The panel is opened first, so the window is 500×520 when the character is chosen. The
  // operations are then cleared so that only the choice's writes remain.
  toolkit.Click(panel.label);
  toolkit.operations.clear();
  // The page hands over the character as GBK bytes, and the field's stored text is compared in
  // that same encoding.
  toolkit.ChooseCharacter(panel.view, Gbk("河"));
  // Closing on a choice follows the same order as the close button, but after the typed text. The
  // width write of 145 happens while the window is still 520 tall, which gives a view height of
  // 490 (520 − 30). Only the following height write of 210 brings the view down to 180.
  EXPECT_EQ(toolkit.operations, (Operations{
                                    "typed \"河\"",
                                    "focus 编辑框1",
                                    std::string(ControlName(panel.strip)) + ".visible := false",
                                    std::string(ControlName(panel.view)) + ".visible := false",
                                    "MainWindow.width := 145",
                                    "超文本浏览框1.width := 137",
                                    "超文本浏览框1.height := 490",
                                    "MainWindow.height := 210",
                                    "超文本浏览框1.width := 137",
                                    "超文本浏览框1.height := 180",
                                }));
  // The field holds exactly the bytes that were typed, with no conversion.
  EXPECT_EQ(toolkit.state[Control::编辑框1].text, Gbk("河"));
}

// Both panels that can choose a character run the same test, named after their `name`.
INSTANTIATE_TEST_SUITE_P(
    Panels, CharacterChosenTest,
    testing::Values(ChoosingPanel{"Finder", Control::透明标签6, Control::外形框5, Control::超文本浏览框4},
                    ChoosingPanel{"Study", Control::透明标签8, Control::外形框6, Control::超文本浏览框5}),
    [](const auto& info) { return std::string(info.param.name); });

// StrokeQueryUrl and StrokeImageUrl are program-wide optionals, and clicking 按钮1 sets both of
// them. Running the exit hooks that ProgramMain registered resets both to empty.
TEST(ProgramExitTest, ReleasesBothAddresses) {
  RecordingToolkit toolkit;
  ProgramMain();
  toolkit.Click(Control::按钮1);
  ASSERT_TRUE(StrokeQueryUrl.has_value());
  ASSERT_TRUE(StrokeImageUrl.has_value());
  toolkit.RunExitHooks();
  EXPECT_FALSE(StrokeQueryUrl.has_value());
  EXPECT_FALSE(StrokeImageUrl.has_value());
}

// If 按钮1 is never clicked, neither address is set, and the exit hooks leave them empty without
// failing.
TEST(ProgramExitTest, WithoutPictureLookupBothStayAbsent) {
  RecordingToolkit toolkit;
  ProgramMain();
  EXPECT_FALSE(StrokeQueryUrl.has_value());
  EXPECT_FALSE(StrokeImageUrl.has_value());
  toolkit.RunExitHooks();
  EXPECT_FALSE(StrokeQueryUrl.has_value());
  EXPECT_FALSE(StrokeImageUrl.has_value());
}

}  // namespace
}  // namespace modian::test
