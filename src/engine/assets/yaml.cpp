/*
 * Turns YAML text into a Value tree while the parser is still running. Parse gives the parser a
 * TreeBuilder, whose events arrive in document order: a scalar joins its container at once, while
 * a list or map waits on a stack and joins its parent when it ends. Values are stamped with their
 * file and position for later error texts.
 */
#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/assets/value.h"
#include "engine/base/text.h"

namespace {
// Builds a Value straight from the parser's events, which is several times faster than going
// through the library's own tree.
class TreeBuilder : public YAML::EventHandler {
 public:
  explicit TreeBuilder(const std::string* file) : file(file) {}

  Value root;

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark, {}), anchor); }
  // An alias becomes a full copy of the anchored value, and keeps the position where that was
  // written.
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchors[anchor], YAML::NullAnchor); }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    // The library tags a quoted scalar "!", so a quoted 12 stays a text while a plain one becomes
    // a number.
    const bool quoted = tag == "!";
    Add(At(mark, quoted ? Value(text) : Yaml::Scalar(text)), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.emplace_back(At(mark, Value::List()), anchor);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.emplace_back(At(mark, Value::Map()), anchor);
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  Value At(const YAML::Mark& mark, Value value) const {
    value.file = file;
    value.line = mark.line + 1;
    value.column = mark.column + 1;
    return value;
  }

  void Close() {
    // Taken off the stack before Add, which would otherwise see the value as its own container.
    auto [value, anchor] = std::move(open.back());
    open.pop_back();
    Add(std::move(value), anchor);
  }

  void Add(Value value, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors[anchor] = value;
    if (open.empty()) {
      root = std::move(value);
      return;
    }
    Value& outer = open.back().first;
    // As many keys as values means that a key comes next. For "a: 1", a arrives at 0 and 0 and
    // becomes a key; 1 arrives at 1 and 0 and becomes its value.
    if (outer.IsMap() && outer.keys.size() == outer.items.size()) {
      // AsText lets numbers and booleans serve as keys by their spelling, but throws for a null, a
      // list or a map.
      if (outer.Find(value.AsText())) value.Fail(fmt::format("'{}' is given twice", value.text));
      outer.keys.push_back(value.text);
    } else {
      outer.items.push_back(std::move(value));
    }
  }

  const std::string* file;
  std::vector<std::pair<Value, YAML::anchor_t>> open;
  std::map<YAML::anchor_t, Value> anchors;
};
}  // namespace

Value Yaml::Scalar(std::string_view spelling) {
  Value value{std::string(spelling)};
  if (spelling == "true" || spelling == "false") {
    value = spelling == "true";
  } else if (spelling.find_first_not_of("0123456789+-.eE") == spelling.npos) {
    if (const auto whole = Text::ParseLong(spelling)) {
      value = *whole;
    } else if (const auto real = Text::ParseReal(spelling)) {
      value.kind = Value::Kind::Real;
      value.real = *real;
    }
  }
  // The assignments above may have replaced the text as well, so the spelling is put back last.
  value.text = spelling;
  return value;
}

Value Yaml::Parse(const std::string& text, const std::string& fileName) {
  // Values point to their file's name for as long as they live. The names therefore stay here, and
  // a set does not move its elements as it grows.
  static std::set<std::string> fileNames;
  TreeBuilder builder(&*fileNames.insert(fileName).first);
  try {
    std::istringstream stream(text);
    // Reads only the first document; if there is none, the root stays null. A DataError from the
    // builder passes the handler below, as it already has its position.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
  return std::move(builder.root);
}
