/*
 * Converts records to table text and back through their type descriptions, so no code here knows a
 * concrete record class. Writing turns each field into a Value and then into a cell. Reading
 * splits a line into values, converts each to a Value of the field's type and lets the field's own
 * reader store it. Simple tables match values to fields by the header's names, complex ones by
 * position after a leading class name. Conversion errors are thrown as DataError and caught in
 * SetField, which lets each reader decide whether to skip a line or stop.
 */
#include "core/csv/csv_serializer.h"

#include "engine/engine.h"

using namespace CSVSerializer;
using Field = TypeInfo::BoundField;

namespace {
constexpr std::string_view kBrackets = "[]";

// Elements of any other type are handed to the field's own reader as texts.
const std::type_info& ElementType(const std::type_info& arrayType) {
  if (arrayType == typeid(std::vector<float>)) return typeid(float);
  if (arrayType == typeid(std::vector<double>)) return typeid(double);
  if (arrayType == typeid(std::vector<int>)) return typeid(int);
  if (arrayType == typeid(std::vector<bool>)) return typeid(bool);
  return typeid(std::string);
}

std::string ScalarText(const Value& value, const std::type_info& type) {
  switch (value.kind) {
    case Value::Kind::Bool: return Text::Bool(value.AsBool());
    // Only an enumerator carries a text.
    case Value::Kind::Int: return value.text.empty() ? std::to_string(value.integer) : value.text;
    case Value::Kind::Real:
      // A float held as a double shows its rounding error, 0.1f being about 0.10000000149, so it
      // is narrowed back before it is printed.
      return type == typeid(double) ? Text::Number(value.real) : Text::Number(static_cast<float>(value.real));
    // A map has no cell form: only the name of its type is written, not its contents.
    case Value::Kind::Map: return TypeName(type);
    default: return value.text;
  }
}

// A list {1, 2} becomes "[1|2]" or "[1,2]" depending on the separator, and an empty list becomes
// "[]".
std::string CellText(const Field& field, std::string_view elementSeparator) {
  const Value value = field.info->write(field.address);
  if (!value.IsList()) return ScalarText(value, *field.info->type);
  std::vector<std::string> elements;
  for (const Value& item : value.items) elements.push_back(ScalarText(item, ElementType(*field.info->type)));
  return '[' + Text::Join(elements, elementSeparator) + ']';
}

// Asks the field's current value rather than its declared type, so it runs the field's writer on
// each call.
bool IsArray(const Field& field) { return field.info->write(field.address).IsList(); }

// False, with the field as it was, when the text does not convert.
bool SetField(const Field& field, std::string_view text) {
  const Value before = field.info->write(field.address);
  // The value the field holds now decides how the text is parsed, so the record must already be
  // constructed.
  const auto convert = before.IsList() ? ConvertFromStringToArray : ConvertFromString;
  ReadContext context;
  try {
    // The conversion runs before the reader, so a text that does not convert throws while the
    // field is still untouched.
    field.info->read(field.address, convert(text, *field.info->type), context);
    return true;
  } catch (const DataError&) {
    // Only a list is written back. Exceptions other than DataError pass through to the caller.
    if (before.IsList()) field.info->read(field.address, before, context);
    return false;
  }
}

// The pointer is untyped, so the type's own destroy goes along as deleter; without it the record
// could not be destroyed properly. The type must have a create function, which ReadComplexLine
// checks first.
std::shared_ptr<void> Create(const TypeInfo& type) { return {type.create(), type.destroy}; }

std::vector<Field> Columns(const TypeInfo& type, const void* record) {
  // The const is cast away only because GetAllFields takes a mutable instance; the serializers
  // that call this just read the fields.
  std::vector<Field> columns = GetAllFields(type, const_cast<void*>(record));
  if (columns.empty()) Log::Error("No [SerializeCSV] tagged fields for object \"{}\", aborting...", type.name);
  return columns;
}

std::vector<std::string> FilledLines(std::string_view text) {
  std::vector<std::string> lines;
  for (const std::string& line : Text::Split(text, '\n')) {
    // Dropping blank lines also drops the empty line that SerializeSimple puts after the header,
    // so it never counts as a record.
    if (!Text::Trim(line).empty()) lines.emplace_back(Text::Trim(line));
  }
  return lines;
}

std::vector<std::string> TableLines(const TypeInfo& type, std::string_view text) {
  std::vector<std::string> lines = FilledLines(text);
  if (lines.empty()) Log::Error("CSV for \"{}\" is empty, aborting...", type.name);
  return lines;
}

// Empty when the line names anything but a column.
std::vector<std::string> ReadHeader(const TypeInfo& type, const std::string& line) {
  // FindField wants an instance, so a throwaway record stands in while the names are checked.
  const std::shared_ptr<void> sample = Create(type);
  std::vector<std::string> names = Text::Split(line, ',');
  for (std::string& name : names) {
    name = std::string(Text::Trim(name));
    const std::optional<Field> field = type.FindField(sample.get(), name);
    if (field && field->info->isCsvColumn) continue;
    Log::Error("Field \"{}\" doesn't have SerializeCSV attribute or is null for CSV \"{}\", aborting...", name,
               type.name);
    return {};
  }
  return names;
}

// Null for a line that must be skipped.
std::shared_ptr<void> ReadSimpleLine(const TypeInfo& type, const std::vector<std::string>& header,
                                     const std::string& line) {
  const std::vector<std::string> values = SplitCSVLineIgnoring(line, kBrackets, false);
  // Surplus values are ignored; only a shortage drops the line. Clustering is off, so with the
  // header "id,sizes" the line "7,[1|2]" gives "7" and "1|2".
  if (values.size() < header.size()) {
    Log::Error("Less fields than types on line \"{}\" for CSV \"{}\", continuing...", line, type.name);
    return nullptr;
  }
  const std::shared_ptr<void> record = Create(type);
  for (size_t i = 0; i < header.size(); ++i) {
    // One empty value drops the whole record, not just the field.
    if (Text::Trim(values[i]).empty()) {
      Log::Warning("Empty field on line \"{}\" at value index {} for CSV \"{}\", continuing...", line, i, type.name);
      return nullptr;
    }
    // The lookup is dereferenced unchecked because ReadHeader has already found each of these
    // names on this type.
    if (!SetField(*type.FindField(record.get(), header[i]), values[i])) {
      Log::Error("Cannot convert \"{}\" to \"{}\" on line \"{}\" at value index {} for CSV \"{}\", continuing...",
                 values[i], header[i], line, i, type.name);
      return nullptr;
    }
  }
  return record;
}

// A table joins a class to its namespace with "." and to an outer class with "." or "+". The name
// of a template with several arguments is bracketed like an array, to keep it in one value.
std::string TableName(const TypeInfo& type) {
  const std::string name = Text::Replace(type.name, "::", ".");
  // Game::Pair<int, float> is written as [Game.Pair<int, float>]; without the brackets its comma
  // would split it into two values.
  return Text::Contains(name, ",") ? '[' + name + ']' : name;
}

const TypeInfo* FindByTableName(std::string_view name) {
  // The order matters: "+" must become "." before "." becomes "::". The splitter rejoins trimmed
  // pieces with a bare comma, so "Game.Pair<int,float>" needs its space back to match
  // Game::Pair<int, float>.
  return TypeInfo::Find(Text::Replace(Text::Replace(Text::Replace(name, "+", "."), ".", "::"), ",", ", "));
}

// The record seen as a `base`; null for a line that must be skipped.
std::shared_ptr<void> ReadComplexLine(const TypeInfo& base, const std::string& line) {
  const std::vector<std::string> values = SplitCSVLineIgnoring(line, kBrackets, true);
  const TypeInfo* type = FindByTableName(values.front());
  const std::shared_ptr<void> record = type && type->create ? Create(*type) : nullptr;
  // Null when the named class is no `base`, so a known but unrelated class is refused just like an
  // unknown one.
  void* asBase = record ? type->Cast(record.get(), *base.type) : nullptr;
  if (!asBase) {
    Log::Error(
        "Type \"{0}\" not found, maybe it's hidden under a namespace (or under another class), wich you should "
        "write it also in CSV, continuing...  \n Ex: NAMESPACE.{0} \n  NAMESPACE.InClass+{0}",
        values.front());
    return nullptr;
  }
  const std::vector<Field> columns = GetAllFields(*type, record.get());
  // Without a header only position ties a value to its field, so the count must match exactly: two
  // columns need three values, the class name included.
  if (columns.size() + 1 != values.size()) {
    Log::Error("More/less values than fields for class \"{}\", continuing...", values.front());
    return nullptr;
  }
  for (size_t i = 0; i < columns.size(); ++i) {
    const std::string& value = values[i + 1];
    // The writer separates array elements with commas, while the converter splits at "|": "[1,2]"
    // arrives as "1,2" and is turned into "1|2". Other values keep their commas.
    if (SetField(columns[i], IsArray(columns[i]) ? Text::Replace(value, ",", "|") : value)) continue;
    Log::Error("Cannot convert \"{}\" to \"{}\"", value, TypeName(*columns[i].info->type));
    return nullptr;
  }
  // Shares ownership with `record`, so the full class is destroyed, but points at the base part.
  // The typed DeserializeComplex casts this void pointer straight to T, which would be wrong if
  // the base part lay at another address.
  return {record, asBase};
}

template <class T>
T Converted(const std::optional<T>& parsed, std::string_view text) {
  if (!parsed) throw DataError(fmt::format("'{}' does not convert", text));
  return *parsed;
}

// "NaN" and "inf" are no decimal numbers.
std::optional<double> ParseDecimal(std::string_view text) {
  const std::optional<double> number = Text::ParseReal(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  // Case and surrounding blanks do not matter, but "1" or "yes" is refused.
  const std::string word = Text::Lower(Text::Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}
}  // namespace

std::vector<Field> CSVSerializer::GetAllFields(const TypeInfo& type, void* instance, bool columnsOnly) {
  std::vector<Field> fields = type.Fields(instance, true);
  // Filtering keeps the order of the fields, on which the complex table depends.
  if (columnsOnly) std::erase_if(fields, [](const Field& field) { return !field.info->isCsvColumn; });
  return fields;
}

Value CSVSerializer::ConvertFromString(std::string_view text, const std::type_info& type) {
  if (type == typeid(float) || type == typeid(double)) return Converted(ParseDecimal(text), text);
  if (type == typeid(int) || type == typeid(int64_t)) return Converted(Text::ParseLong(text), text);
  if (type == typeid(bool)) return Converted(ParseBool(text), text);
  // Any other type, such as an enum, goes on as untrimmed text, and the field's reader has to make
  // sense of it.
  return std::string(text);
}

Value CSVSerializer::ConvertFromStringToArray(std::string_view text, const std::type_info& arrayType) {
  Value array = Value::List();
  // An empty text is a list without elements, not a list with one empty element.
  if (text.empty()) return array;
  for (const std::string& part : Text::Split(text, '|')) {
    // For a vector of int, "1| 2" gives 1 and 2. One bad element throws and so rejects the whole
    // array.
    array.items.push_back(ConvertFromString(Text::Trim(part), ElementType(arrayType)));
  }
  return array;
}

std::vector<std::string> CSVSerializer::SplitCSVLineIgnoring(std::string_view line, std::string_view symbols,
                                                             bool canCreateCluster) {
  std::vector<std::string> values;
  bool inCluster = false;
  for (const std::string& piece : Text::Split(line, ',')) {
    std::string_view part = Text::Trim(piece);
    // With clusters, "[1, 2],5" gives "1,2" and "5"; without them, "1", "2" and "5". Brackets are
    // not counted, so the first piece ending in the closing one ends the cluster.
    const bool opens = !inCluster && part.starts_with(symbols.at(0));
    if (opens) part.remove_prefix(1);
    // Without clusters the opening bracket may have been in an earlier piece, so a closing one is
    // dropped wherever a piece ends in it. With clusters, a stray "a]" stays as it is.
    const bool closes = (opens || inCluster || !canCreateCluster) && part.ends_with(symbols.at(1));
    if (closes) part.remove_suffix(1);

    if (inCluster) {
      // There is a last value to extend, since a cluster begins only after its first piece was
      // added. An unclosed bracket gathers the rest of the line into it.
      values.back().append(",").append(part);
    } else {
      values.emplace_back(part);
    }
    inCluster = canCreateCluster && (opens || inCluster) && !closes;
  }
  return values;
}

std::string Untyped::SerializeSimple(const TypeInfo& type, const std::vector<const void*>& records) {
  // The names come from a sample, so an empty list of records still gives a header.
  const std::shared_ptr<void> sample = Create(type);
  std::vector<std::string> names;
  for (const Field& column : Columns(type, sample.get())) names.emplace_back(column.info->name);
  if (names.empty()) return "";

  std::string table = Text::Join(names, ",") + '\n';
  for (const void* record : records) {
    std::vector<std::string> cells;
    // Cells are not quoted, so a comma inside one would shift the columns after it: the text "a,b"
    // is stored as "a.b".
    for (const Field& column : Columns(type, record)) cells.push_back(Text::Replace(CellText(column, "|"), ",", "."));
    table += '\n' + Text::Join(cells, ",");
  }
  return table;
}

std::vector<std::shared_ptr<void>> Untyped::DeserializeSimple(const TypeInfo& type, std::string_view text) {
  const std::vector<std::string> lines = TableLines(type, text);
  if (lines.empty()) return {};
  const std::vector<std::string> header = ReadHeader(type, lines.front());
  // A bad header voids the whole table, while a bad line costs only its own record.
  if (header.empty()) return {};

  std::vector<std::shared_ptr<void>> records;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (auto record = ReadSimpleLine(type, header, lines[i])) records.push_back(std::move(record));
  }
  return records;
}

std::string Untyped::SerializeComplex(const std::vector<Record>& records) {
  std::string table;
  for (const Record& record : records) {
    const std::vector<Field> columns = Columns(*record.type, record.instance);
    // A single record without columns empties the whole result, lines already built included.
    if (columns.empty()) return "";
    table += TableName(*record.type);
    for (const Field& column : columns) table += ',' + CellText(column, ",");
    table += '\n';
  }
  return table;
}

std::vector<std::shared_ptr<void>> Untyped::DeserializeComplex(const TypeInfo& base, std::string_view text) {
  std::vector<std::shared_ptr<void>> records;
  for (const std::string& line : TableLines(base, text)) {
    if (auto record = ReadComplexLine(base, line)) records.push_back(std::move(record));
  }
  return records;
}

void Untyped::DeserializeFieldValue(const TypeInfo& type, void* record, std::string_view text) {
  // Stops at the first problem, and fields set by earlier lines keep their new values. Anything
  // after the second value on a line is ignored.
  for (const std::string& line : FilledLines(text)) {
    const std::vector<std::string> values = SplitCSVLineIgnoring(line, kBrackets, true);
    if (values.size() < 2) {
      return Log::Error("Problems with line \"{}\" from class \"{}\", aborting...", line, type.name);
    }
    const std::string& name = values[0];
    const std::optional<Field> field = type.FindField(record, name);
    if (!field) return Log::Error("Field \"{}\" not found from class \"{}\", aborting...", name, type.name);
    if (!field->info->isCsvColumn) {
      return Log::Error("Field \"{}\" from class \"{}\" doesn't have [SerializeCSV] attribute, aborting...", name,
                        type.name);
    }
    if (!SetField(*field, values[1])) {
      return Log::Error("Cannot convert \"{}\" to \"{}\" for class \"{}\", aborting...", values[1],
                        TypeName(*field->info->type), type.name);
    }
  }
}

int CSVUtils::JumpToReadIndex(const std::vector<std::string>& lines, int start, std::string_view prefix) {
  for (int i = std::max(start, 0); i < Count(lines); ++i) {
    // For the lines "a", "#x", "b" and prefix "#" the result is 2. A match on the last line
    // returns the same number as no match.
    if (lines[i].starts_with(prefix)) return i + 1;
  }
  return Count(lines);
}
