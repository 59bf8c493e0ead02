// Qt's notices about what the program chose on purpose at start-up: they tell
// whoever started it nothing to act on, and are dropped by exact category and
// text so that every other message still shows.
#pragma once

#include <QtGlobal>

#include <string_view>

namespace modian {

// Whether a message is one of the two warnings that come of composing the
// views in software without OpenGL: Qt's xcb platform finding no OpenGL
// context, and the web engine finding no graphics backend (its text ends in a
// newline of its own, which printed an empty line). False for any other type,
// category or text, including a part or a longer line.
bool IsSoftwareCompositionNotice(QtMsgType type, std::string_view category,
                                 std::string_view message);

// Call before QApplication exists, once the views are composed in software.
// Drops the messages IsSoftwareCompositionNotice recognises and hands every
// other one to the handler installed before.
void DropSoftwareCompositionNotices();

}  // namespace modian
