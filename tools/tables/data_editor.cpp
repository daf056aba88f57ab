/*
 * Edits YAML assets as text, guided by the line and column that the parser noted for each value.
 * All the files are read at the start, each as text and as a tree, and every asset is entered
 * under its path with the base it inherits from. A change replaces or adds one field in a copy of
 * the text, which is accepted only if it parses to the expected tree. Accepted texts stay in
 * memory until they are saved.
 */
#include "tables/data_editor.h"

#include "engine/assets/content.h"
#include "engine/engine.h"

namespace {
std::string ContentPath(const std::string& file) { return "data/" + file + ".yaml"; }

std::string Spelling(const Value& value) {
  if (value.IsList()) {
    std::vector<std::string> items;
    for (const Value& item : value.items) items.push_back(Spelling(item));
    return '[' + Text::Join(items, ", ") + ']';
  }
  // As a float the number gets its short form: 0.1f held as a double would be spelled
  // 0.10000000149011612, and here it is 0.1.
  if (value.kind == Value::Kind::Real) return fmt::format("{}", static_cast<float>(value.real));
  // Texts, which here are paths, and enumerators stand bare.
  return value.text.empty() ? Json::Write(value) : value.text;
}

// An asset in the same file is named as a neighbour.
Value Localised(Value value, const std::string& file) {
  // In the file a/b, the path a/b/c becomes ./c. The slash in the test keeps a/bc/d from matching.
  if (value.IsText() && value.text.starts_with(file + '/')) value.text.replace(0, file.size(), ".");
  for (Value& item : value.items) item = Localised(item, file);
  return value;
}

size_t StartOf(const Value& value, const std::string& text) {
  size_t lineStart = 0;
  for (int line = 1; line < value.line; ++line) lineStart = text.find('\n', lineStart) + 1;
  return lineStart + value.column - 1;
}

size_t EndOf(const Value& value, const std::string& text) {
  const size_t start = StartOf(value, text);
  const char first = text.at(start);
  if (first == '"' || first == '\'') return text.find(first, start + 1) + 1;
  if (!value.IsList() && !value.IsMap()) return start + value.text.size();
  // The end is found through the last item. In [1, 2] that item ends at offset 5, where the
  // bracket stands, so the list ends at 6. A list or map without brackets ends with its last item.
  const size_t afterItems = value.items.empty() ? start : EndOf(value.items.back(), text);
  return first == '[' || first == '{' ? text.find_first_of("]}", afterItems) + 1 : afterItems;
}

// A list with one item a line stays so.
void Replace(std::string& text, const Value& old, const Value& value) {
  const size_t start = StartOf(old, text);
  std::string spelling = Spelling(value);
  if (old.IsList() && text.at(start) == '-') {
    std::vector<std::string> lines;
    for (const Value& item : value.items) lines.push_back("- " + Spelling(item));
    // The text before the first dash stays, so only the later lines need the indent: a dash in
    // column 5 gets four spaces.
    spelling = Text::Join(lines, '\n' + std::string(old.column - 1, ' '));
  }
  text.replace(start, EndOf(old, text) - start, spelling);
}

void Append(std::string& text, const Value& map, const std::string& field, const Value& value) {
  // The map must have at least one member, whose end marks the place for the new one.
  const size_t end = EndOf(map.items.back(), text);
  const std::string member = field + ": " + Spelling(value);
  if (text.at(StartOf(map, text)) == '{') {
    text.insert(end, ", " + member);
  } else {
    // Going to the end of the line keeps a comment there beside its member. On a last line without
    // a line break, min turns "not found" into the end of the text.
    text.insert(std::min(text.find('\n', end), text.size()), '\n' + std::string(map.column - 1, ' ') + member);
  }
}
}  // namespace

DataEditor::DataEditor() {
  for (const std::string& name : Content::List("data", ".yaml")) {
    const File& file = files[name] = {Content::Read(ContentPath(name)).value(), Content::ParseYaml(ContentPath(name))};
    const auto define = [&](const std::string& path, const std::string& key, const Value& fields) {
      const std::string& base = fields["use"].text;
      // In the file a/b, ./c stands for a/b/c, the reverse of Localised. An asset without a base
      // gets an empty one.
      definitions[path] = {name, key, base.starts_with("./") ? name + base.substr(1) : base};
    };
    // Either of these at the top makes the file a single asset; otherwise each key at the top is
    // an asset of its own.
    if (file.root.Find("class") || file.root.Find("use")) {
      define(name, "", file.root);
    } else {
      for (const std::string& key : file.root.keys) define(name + '/' + key, key, file.root[key]);
    }
  }
}

Value& DataEditor::FieldsIn(Value& root, const Definition& definition) {
  return definition.key.empty() ? root : *root.Find(definition.key);
}

void DataEditor::Change(const std::string& assetPath, const std::string& field, const Value& before,
                        const Value& value) {
  if (!definitions.contains(assetPath)) throw DataError("an asset that is defined in place cannot be changed");
  Write(definitions.at(assetPath), field, value);
  for (const auto& [path, heir] : definitions) {
    // Only direct heirs without the field need the old value, as their own heirs take it from
    // them. The tree is fetched anew each time, because Write replaces it.
    if (heir.base == assetPath && !FieldsIn(files.at(heir.file).root, heir).Find(field)) Write(heir, field, before);
  }
}

void DataEditor::Write(const Definition& definition, const std::string& field, const Value& newValue) {
  File& file = files.at(definition.file);
  const std::string fileName = "content/" + ContentPath(definition.file);
  const Value value = Localised(newValue, definition.file);
  const Value& fields = FieldsIn(file.root, definition);
  std::string text = file.text;
  if (const Value* old = fields.Find(field)) {
    Replace(text, *old, value);
  } else {
    Append(text, fields, field, value);
  }

  // YAML has more forms than are handled above, so the new text must prove that it says just this one thing more.
  Value expected = file.root;
  // The value goes through its own spelling, so that both trees come from the parser and can be
  // compared.
  FieldsIn(expected, definition).Set(field, Yaml::Parse(Spelling(value), fileName));
  Value root = Yaml::Parse(text, fileName);
  if (Json::Write(root) != Json::Write(expected)) fields.Fail(fmt::format("'{}' must be changed by hand here", field));
  // The new tree brings fresh lines and columns, which the next change in this file depends on.
  file = {std::move(text), std::move(root), true};
}

void DataEditor::Save() {
  for (auto& [name, file] : files) {
    // Clearing the mark means that a second save writes only what has changed since.
    if (!std::exchange(file.changed, false)) continue;
    const std::string path = ContentPath(name);
    if (!Files::WriteAtomically(Content::Locate(path).value(), file.text)) throw DataError("cannot write " + path);
    Log::Info("Changed content/{}", path);
  }
}
