// The characters a child learns first: GB 2312's level 1.
#pragma once

#include <string>
#include <vector>

namespace modian::test {

// GB 2312's 3,755 level-1 characters (rows 16 to 55), in its order, each in
// UTF-8.
std::vector<std::string> Gb2312LevelOne();

}  // namespace modian::test
