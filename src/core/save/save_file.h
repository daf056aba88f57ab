#pragma once

#include <memory>

#include "core/prefs/user_prefs.h"
#include "engine/base/containers.h"
#include "engine/base/date_time.h"

// What can be told about a save without reading all of it.
class SaveFileHeader {
 public:
  SaveFileHeader();
  virtual ~SaveFileHeader() = default;

  DateTime creationTime;
  TimeSpan timePlayed;
  DateTime lastModified;

  // 1 when this save is the newer, -1 when the other is, else 0.
  virtual int CompareTo(const SaveFileHeader& other) const = 0;
};

// The five key/value stores of a save. They are independent: one key may stand in several.
class SaveStores : public ISaveFile {
 public:
  OrderedMap<std::string, bool> bools;
  OrderedMap<std::string, int> ints;
  OrderedMap<std::string, float> floats;
  OrderedMap<std::string, double> doubles;
  OrderedMap<std::string, std::string> strings;

  bool GetBool(const std::string& key, bool fallback) const override { return bools.GetOr(key, fallback); }
  int GetInt(const std::string& key, int fallback) const override { return ints.GetOr(key, fallback); }
  float GetFloat(const std::string& key, float fallback) const override { return floats.GetOr(key, fallback); }
  double GetDouble(const std::string& key, double fallback) const override { return doubles.GetOr(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return strings.GetOr(key, fallback);
  }
  void SetBool(const std::string& key, bool value) override { bools[key] = value; }
  void SetInt(const std::string& key, int value) override { ints[key] = value; }
  void SetFloat(const std::string& key, float value) override { floats[key] = value; }
  void SetDouble(const std::string& key, double value) override { doubles[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { strings[key] = value; }
};

// Measures how long a save has been loaded.
class PlayTimeWatch {
 public:
  void Restart();
  // Stamps the header and credits it with the time since the last restart or stamp.
  void Stamp(SaveFileHeader& header);

 private:
  DateTime started;
};

namespace Zv::Core {
// Base of a game's save, with a header of class U. The game's subclass adds its records.
template <class U>
class SaveFile : public SaveStores {
 public:
  std::shared_ptr<U> header = std::make_shared<U>();

  virtual void OnLoad() { watch.Restart(); }
  virtual void OnSave() { watch.Stamp(*header); }

 private:
  PlayTimeWatch watch;
};
}  // namespace Zv::Core
