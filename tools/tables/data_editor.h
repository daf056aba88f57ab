#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/value.h"

// Changes fields of the assets in content/data where they are written, and leaves every other
// character of those files as it is. Whatever it cannot do, it throws a DataError for.
class DataEditor {
 public:
  DataEditor();

  // `value` is a scalar or a list of them. Assets that inherit the field through `use` are given
  // `before` as their own, so that only this one changes.
  void Change(const std::string& assetPath, const std::string& field, const Value& before, const Value& value);
  // Nothing is written until now.
  void Save();

 private:
  struct File {
    std::string text;
    Value root;
    bool changed = false;
  };
  struct Definition {
    std::string file;
    // Empty for a file that is one asset.
    std::string key;
    // The asset that it starts from.
    std::string base;
  };

  static Value& FieldsIn(Value& root, const Definition& definition);
  void Write(const Definition& definition, const std::string& field, const Value& value);

  std::map<std::string, File> files;
  std::map<std::string, Definition> definitions;
};
