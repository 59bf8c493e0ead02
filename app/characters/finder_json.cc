/*
 * Turns the finder's radicals, stroke groups and character lists into JSON arrays by appending
 * text, and reuses CharacterListJson for each group's characters.
 */
#include "app/characters/finder_json.h"

#include "app/characters/internal/code_points.h"
#include "app/characters/internal/json_text.h"

namespace modian {

std::string RadicalsJson(std::span<const Radical> radicals) {
  std::string json = "[";
  for (const Radical& radical : radicals) {
    // Anything past the opening bracket means an element is already written, so a comma goes
    // first.
    if (json.size() > 1) json += ',';
    json += "{\"number\":";
    AppendJsonString(json, radical.number);
    json += ",\"forms\":";
    AppendJsonStrings(json, radical.forms);
    json += ",\"strokes\":" + std::to_string(radical.strokes) + '}';
  }
  return json + ']';
}

std::string StrokeGroupsJson(std::span<const StrokeGroup> groups) {
  std::string json = "[";
  for (const StrokeGroup& group : groups) {
    if (json.size() > 1) json += ',';
    // The count written is the group's remainingStrokes, under the key "strokes".
    json += "{\"strokes\":" + std::to_string(group.remainingStrokes) + ",\"characters\":";
    json += CharacterListJson(group.characters);
    json += '}';
  }
  return json + ']';
}

std::string CharacterListJson(std::span<const char32_t> characters) {
  std::vector<std::string> texts;
  texts.reserve(characters.size());
  // Code points become UTF-8 strings first so that AppendJsonStrings can quote them.
  for (const char32_t character : characters) texts.push_back(Utf8Of(character));
  std::string json;
  AppendJsonStrings(json, texts);
  return json;
}

}  // namespace modian
