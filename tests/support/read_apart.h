// Reading a SQLite file apart from the program that keeps it, as a user's
// own tool would: what the 生字本 holds after the program has gone.
#pragma once

#include <string>

namespace modian::test {

// The first column of the first row that `sql` gives on the file at
// `path`, opened for reading alone (waiting up to 2 s for a writer); ""
// when there is none or the file cannot be read.
std::string ReadApart(const std::string& path, const char* sql);

}  // namespace modian::test
