// Writing JSON text for the pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace modian {

// Appends `text` (UTF-8) to `json` as a JSON string, quoted and escaped.
void AppendJsonString(std::string& json, std::string_view text);

// Appends `texts` to `json` as a JSON array of strings; "[]" for none.
void AppendJsonStrings(std::string& json, const std::vector<std::string>& texts);

}  // namespace modian
