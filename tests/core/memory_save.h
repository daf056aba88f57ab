/*
 * Keeps preferences in five maps, one for each value type, so that tests can read and write them
 * without touching a stored save. Bind makes such a store the one behind UserPrefs, after which
 * the getters and setters work on these maps.
 */
#pragma once

#include <map>

#include "core/prefs/user_prefs.h"

// A save that holds only preferences, and only in memory.
class MemorySave : public ISaveFile {
 public:
  using Key = const std::string&;

  // Each call installs a new, empty store, so values set earlier are not carried over.
  static void Bind() { UserPrefs::Init(std::make_shared<MemorySave>()); }

  bool GetBool(Key key, bool fallback) const override { return Read(bools, key, fallback); }
  int GetInt(Key key, int fallback) const override { return Read(ints, key, fallback); }
  float GetFloat(Key key, float fallback) const override { return Read(floats, key, fallback); }
  double GetDouble(Key key, double fallback) const override { return Read(doubles, key, fallback); }
  std::string GetString(Key key, const std::string& fallback) const override { return Read(strings, key, fallback); }
  void SetBool(Key key, bool value) override { bools[key] = value; }
  void SetInt(Key key, int value) override { ints[key] = value; }
  void SetFloat(Key key, float value) override { floats[key] = value; }
  void SetDouble(Key key, double value) override { doubles[key] = value; }
  void SetString(Key key, const std::string& value) override { strings[key] = value; }

 private:
  // Looks the key up without adding it, which operator[] would do. A key written as one type is
  // missing for the others: after SetInt, GetFloat still returns its fallback.
  template <class T>
  static T Read(const std::map<std::string, T>& store, Key key, T fallback) {
    return store.contains(key) ? store.at(key) : fallback;
  }

  std::map<std::string, bool> bools;
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, double> doubles;
  std::map<std::string, std::string> strings;
};
