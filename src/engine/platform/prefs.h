#pragma once

#include <string>
#include <string_view>

// Small values kept between runs in the data folder, apart from the save. A key holds one value;
// reading it as another type gives the fallback. They are written on focus loss, on pause, on quit
// and by Save.
namespace Prefs {
bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void Delete(std::string_view key);
void DeleteAll();

void Load();
void Save();
}  // namespace Prefs
