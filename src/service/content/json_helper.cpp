/*
 * Cuts JSON objects out of a text by member name, without parsing it. Occurrences finds the quoted
 * name and returns the text from the opening brace on, and CutObject then counts braces to the
 * matching end. The public functions differ in what they take: the first match, every match, or
 * the elements of the first matching array. A name matches at any depth.
 */
#include "service/content/json_helper.h"

#include "engine/base/text.h"

namespace Zarvix {
namespace {
// What follows each `"handle"` that the marks of `opening` follow, from the last of those marks on.
std::vector<std::string_view> Occurrences(std::string_view json, const std::string& handle, std::string_view opening) {
  const std::string key = '"' + handle + '"';
  std::vector<std::string_view> found;
  for (size_t at = 0; (at = json.find(key, at)) != json.npos;) {
    at += key.size();
    size_t next = at;
    // Each mark must be the next character that is not blank, and next ends one past the last
    // mark. In `"a" : {"b":1}` with ":{" the colon is at 4 and the brace at 6, so next is 7 and
    // the result starts at 6.
    const bool opens = std::ranges::all_of(opening, [&](char mark) {
      next = json.find_first_not_of(" \t\r\n", next);
      return next != json.npos && json[next++] == mark;
    });
    if (opens) found.push_back(json.substr(next - 1));
  }
  return found;
}

// The object at the start of the text.
std::optional<std::string> CutObject(std::string_view text) {
  int depth = 0;
  // The text must start with a brace, or the depth is 0 at once. For `{"a":{}}` the depth goes 1,
  // 2, 1, 0 and all eight characters are returned.
  for (size_t i = 0; i < text.size(); ++i) {
    depth += (text[i] == '{') - (text[i] == '}');
    if (depth == 0) return std::string(text.substr(0, i + 1));
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::string> JsonHelper::GetJsonObject(std::string_view jsonString, const std::string& handle) {
  const std::vector<std::string_view> found = Occurrences(jsonString, handle, ":{");
  return found.empty() ? std::nullopt : CutObject(found.front());
}

std::optional<std::vector<std::string>> JsonHelper::GetJsonObjects(std::string_view jsonString,
                                                                   const std::string& handle) {
  std::vector<std::string> objects;
  for (const std::string_view rest : Occurrences(jsonString, handle, ":{")) {
    const std::optional<std::string> object = CutObject(rest);
    // One unbalanced match discards the objects already cut. A name nested in its own object
    // counts twice, outer object first.
    if (!object) return std::nullopt;
    objects.push_back(*object);
  }
  return objects.empty() ? std::nullopt : std::optional(objects);
}

std::optional<std::vector<std::string>> JsonHelper::GetJsonObjectArray(std::string_view jsonString,
                                                                       const std::string& handle) {
  const std::vector<std::string_view> found = Occurrences(jsonString, handle, ":[{");
  if (found.empty()) return std::nullopt;
  std::vector<std::string> objects;
  // After each object the next brace starts another and a closing bracket ends the loop. In
  // `{"x":1},{"x":2}]` the first object has 7 characters and the next brace is at 8. An empty
  // array never gets here, as the search needs "[{".
  for (std::string_view rest = found.front(); rest.front() == '{';) {
    const std::optional<std::string> object = CutObject(rest);
    const size_t next = object ? rest.find_first_of("{]", object->size()) : rest.npos;
    if (next == rest.npos) return std::nullopt;
    objects.push_back(*object);
    rest.remove_prefix(next);
  }
  return objects;
}
}  // namespace Zarvix
