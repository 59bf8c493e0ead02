// A folder of the test's own as XDG_DATA_HOME, so that what the program keeps
// (the 生字本) never goes into the user's own; removed with the object, which
// puts the variable back as it was.
#pragma once

#include <optional>
#include <string>

namespace modian::test {

class TemporaryDataHome {
 public:
  TemporaryDataHome();
  ~TemporaryDataHome();
  TemporaryDataHome(const TemporaryDataHome&) = delete;
  TemporaryDataHome& operator=(const TemporaryDataHome&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::optional<std::string> before_;
};

}  // namespace modian::test
