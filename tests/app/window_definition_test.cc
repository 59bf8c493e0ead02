// The window definition's own consistency: stacking numbers, parents, and
// the groups the panels are made of.
#include <gtest/gtest.h>

#include <map>

#include "app/program_state.h"
#include "app/window_definition.h"
#include "tests/support/recording_toolkit.h"

namespace modian::test {
namespace {

TEST(WindowDefinitionTest, StackNumbersCountFromOneInTableOrderPerParent) {
  std::map<Control, int> lastStack;
  for (const ControlDefinition& row : MainWindowDefinition().controls) {
    EXPECT_EQ(row.stack, lastStack[row.parent] + 1) << ControlName(row.name);
    lastStack[row.parent] = row.stack;
  }
}

TEST(WindowDefinitionTest, EveryParentIsTheWindowOrAnEarlierStrip) {
  const WindowDefinition& window = MainWindowDefinition();
  for (std::size_t i = 0; i < window.controls.size(); ++i) {
    const ControlDefinition& row = window.controls[i];
    if (row.parent == Control::MainWindow) continue;
    const ControlDefinition* parent = FindControl(window, row.parent);
    ASSERT_NE(parent, nullptr) << ControlName(row.name);
    EXPECT_EQ(parent->kind, Kind::kStrip) << ControlName(row.name);
    EXPECT_LT(parent - window.controls.data(), static_cast<std::ptrdiff_t>(i));
  }
}

TEST(WindowDefinitionTest, OnlyLabelsAreCentred) {
  for (const ControlDefinition& row : MainWindowDefinition().controls) {
    if (row.align == Align::kCentre) {
      EXPECT_EQ(row.kind, Kind::kLabel) << ControlName(row.name);
    }
  }
}

TEST(WindowDefinitionTest, EachControlOnceAndGroupsHoldDefinedControls) {
  const WindowDefinition& window = MainWindowDefinition();
  std::map<Control, int> seen;
  for (const ControlDefinition& row : window.controls) ++seen[row.name];
  for (const auto& [control, count] : seen) EXPECT_EQ(count, 1);
  for (Control part : TitleStrip) EXPECT_EQ(seen[part], 1);
  for (Control part : DictionaryPanel) EXPECT_EQ(seen[part], 1);
  for (Control part : AnimationPanel) EXPECT_EQ(seen[part], 1);
  for (Control part : PicturePanel) EXPECT_EQ(seen[part], 1);
  for (Control part : FinderPanel) EXPECT_EQ(seen[part], 1);
  for (Control part : StudyPanel) EXPECT_EQ(seen[part], 1);
  EXPECT_EQ(FindControl(window, Control::MainWindow), nullptr);
}

// A lookup started from the keyboard while the 查字 panel is open shows in
// front of it, and the open 查字 panel covers the label that opens it.
TEST(WindowDefinitionTest, FinderPanelLiesBelowTheOtherPanelsAboveTheTitleStrip) {
  const WindowDefinition& window = MainWindowDefinition();
  const auto stack = [&](Control control) { return FindControl(window, control)->stack; };
  for (Control finderPart : {Control::外形框5, Control::超文本浏览框4}) {
    for (Control other : {Control::外形框4, Control::超文本浏览框3, Control::外形框3,
                          Control::外形框2, Control::超文本浏览框2, Control::超文本浏览框1}) {
      EXPECT_GT(stack(finderPart), stack(other)) << ControlName(other);
    }
    EXPECT_LT(stack(finderPart), stack(Control::外形框1));
  }
  EXPECT_LT(stack(Control::外形框5), stack(Control::超文本浏览框4));
  EXPECT_EQ(FindControl(window, Control::透明标签6)->parent, Control::外形框1);
}

// The 生字本 panel lies behind the 查字 panel and in front of the title
// strip; its label sits in the title strip between "墨点" and "查字".
TEST(WindowDefinitionTest, StudyPanelLiesBelowTheFinderAboveTheTitleStrip) {
  const WindowDefinition& window = MainWindowDefinition();
  const auto stack = [&](Control control) { return FindControl(window, control)->stack; };
  for (Control studyPart : {Control::外形框6, Control::超文本浏览框5}) {
    EXPECT_GT(stack(studyPart), stack(Control::超文本浏览框4));
    EXPECT_LT(stack(studyPart), stack(Control::外形框1));
  }
  const ControlDefinition* label = FindControl(window, Control::透明标签8);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->parent, Control::外形框1);
  const int right = [&](Control control) {
    const ControlDefinition* row = FindControl(window, control);
    return row->left + row->width;
  }(Control::透明标签1);
  EXPECT_GE(label->left, right) << "after 墨点";
  EXPECT_LE(label->left + label->width, FindControl(window, Control::透明标签6)->left) << "before 查字";
}

}  // namespace
}  // namespace modian::test
