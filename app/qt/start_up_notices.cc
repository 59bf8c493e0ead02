#include "app/qt/start_up_notices.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>

#include <atomic>

namespace modian {

namespace {

std::atomic<QtMessageHandler> handlerBefore = nullptr;

// Called on whichever thread logs: the engine's GPU thread writes the second.
void DropOrPass(QtMsgType type, const QMessageLogContext& context,
                const QString& message) {
  const QByteArray text = message.toUtf8();
  const std::string_view category =
      context.category != nullptr ? context.category : "";
  if (IsSoftwareCompositionNotice(type, category,
                                  std::string_view(text.data(), text.size()))) {
    return;
  }
  handlerBefore.load()(type, context, message);
}

}  // namespace

bool IsSoftwareCompositionNotice(QtMsgType type, std::string_view category,
                                 std::string_view message) {
  if (type != QtWarningMsg || category != "default") return false;
  return message ==
             "QXcbIntegration: Cannot create platform OpenGL context, "
             "neither GLX nor EGL are enabled" ||
         message == "No suitable graphics backend found\n";
}

void DropSoftwareCompositionNotices() {
  const QtMessageHandler before = qInstallMessageHandler(DropOrPass);
  // A second call leaves the chain as it was rather than closing it on itself.
  if (before != DropOrPass) handlerBefore = before;
}

}  // namespace modian
