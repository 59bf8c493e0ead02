#include <cstdio>

#include "app/characters/characters.h"

namespace modian {
namespace {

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

}  // namespace

std::string CharacterJson(const CharacterEntry& entry) {
  std::string json = "{\"character\":";
  AppendJsonString(json, entry.character);
  json += ",\"readings\":";
  AppendJsonStrings(json, entry.readings);
  json += ",\"radical\":";
  AppendJsonString(json, entry.radical);
  json += ",\"strokeCount\":" + std::to_string(entry.strokeCount);
  json += ",\"simplified\":";
  AppendJsonStrings(json, entry.simplified);
  json += ",\"traditional\":";
  AppendJsonStrings(json, entry.traditional);
  // The stroke record is JSON already.
  json += ",\"strokeOrder\":";
  json += entry.strokeOrder.empty() ? "null" : entry.strokeOrder;
  json += '}';
  return json;
}

}  // namespace modian
