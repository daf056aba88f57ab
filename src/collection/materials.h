#pragma once

// The material counters. Their order is flower then scale for each element, then five horns; the
// names of counters 5 to 8 do not follow it, so go by position.
enum class MaterialType {
  RedHerb,
  RedScales,
  BlueHerb,
  BlueScales,
  GreenHerb,
  GoldenHerb,
  PurpleHerb,
  PurpleScales,
  GreenScales,
  GoldenScales,
  Horn1,
  Horn2,
  Horn3,
  Horn4,
  Horn5,
};
inline constexpr int kMaterialCount = 15;

enum class MaterialCategory { Herb, Scale, Horn };

struct PlayerMaterials {
  MaterialType type = MaterialType::RedHerb;
  int count = 0;
};
