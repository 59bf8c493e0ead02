/*
 * Collects the compiled-in PNG renderings into one QIcon, each tagged with its size.
 */
#include "app/qt/program_icon.h"

namespace modian {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/modian-icon/%1.png").arg(size),
                 QSize(size, size));
  }
  return icon;
}

}  // namespace modian
