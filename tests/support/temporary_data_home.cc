/*
 * Creates a fresh folder under /tmp with mkdtemp, which fills in the XXXXXX in place, and points
 * XDG_DATA_HOME at it. Destruction restores the earlier value, or unsets the variable when it had
 * none, and removes the folder with everything in it, ignoring errors.
 */
#include "tests/support/temporary_data_home.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace modian::test {

TemporaryDataHome::TemporaryDataHome() {
  char folder[] = "/tmp/modian-data-XXXXXX";
  if (mkdtemp(folder) == nullptr) throw std::runtime_error("no temporary folder for XDG_DATA_HOME");
  path_ = folder;
  if (const char* value = std::getenv("XDG_DATA_HOME")) before_ = value;
  setenv("XDG_DATA_HOME", folder, 1);
}

TemporaryDataHome::~TemporaryDataHome() {
  if (before_) {
    setenv("XDG_DATA_HOME", before_->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace modian::test
