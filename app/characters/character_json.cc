/*
 * Serialises a CharacterEntry as one JSON object by appending each field, in a fixed order, to a
 * growing string, with the json_text helpers quoting the text.
 */
#include "app/characters/characters.h"
#include "app/characters/internal/json_text.h"

namespace modian {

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
  // An empty record becomes null so the output stays valid JSON. A non-empty one is spliced in
  // unquoted, so it must itself be a complete JSON value.
  json += entry.strokeOrder.empty() ? "null" : entry.strokeOrder;
  json += ",\"strokeNames\":";
  AppendJsonStrings(json, entry.strokeNames);
  json += ",\"words\":[";
  for (const WordsOfReading& group : entry.words) {
    // Comparing addresses with the first group puts a comma before every group but the first; an
    // empty words list gives [].
    if (&group != &entry.words.front()) json += ',';
    json += "{\"reading\":";
    AppendJsonString(json, group.reading);
    json += ",\"words\":";
    AppendJsonStrings(json, group.words);
    json += '}';
  }
  json += "]}";
  return json;
}

}  // namespace modian
