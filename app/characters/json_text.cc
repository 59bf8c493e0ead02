/*
 * Builds JSON text by appending to a string the caller owns: AppendJsonString quotes and escapes
 * one UTF-8 string, and AppendJsonStrings wraps several in an array, calling it for each.
 */
#include "app/characters/internal/json_text.h"

#include <cstdio>

namespace modian {

void AppendJsonString(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    switch (c) {
      case '"': json += "\\\""; break;
      case '\\': json += "\\\\"; break;
      case '\b': json += "\\b"; break;
      case '\f': json += "\\f"; break;
      case '\n': json += "\\n"; break;
      case '\r': json += "\\r"; break;
      case '\t': json += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[7];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          json += escaped;
        } else {
          json += c;
        }
    }
  }
  json += '"';
}

void AppendJsonStrings(std::string& json, const std::vector<std::string>& texts) {
  json += '[';
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (k > 0) json += ',';
    AppendJsonString(json, texts[k]);
  }
  json += ']';
}

}  // namespace modian
