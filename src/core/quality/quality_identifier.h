#pragma once

#include <string>

enum class eQuality { Level_0 = 0, Level_1 = 1, Level_2 = 2, Level_3 = 3, Level_4 = 4, Level_5 = 5, MAX = 6 };

namespace QualityControl {
// Rates the device by its graphics processor, its memory and its screen.
class QualityIdentifier {
 public:
  struct DeviceInfo {
    DeviceInfo() {}

    // In megabytes.
    int MemorySize = 0;
    float DPI = 0;
    std::string CPU;
    // The family's name; empty for one that is not known.
    std::string GPU_Short_Name;
    std::string GPU;
    std::string Resolution;
    std::string OS;
    std::string Model_No;
    std::string OS_Detail;
    std::string DeviceName;
    std::string DeviceType;

    void Init();
    std::string Network_Type() const;
  };

  static inline eQuality QualityLevel = eQuality::Level_5;
  static inline bool ForceHighQuality = false;
  static inline bool DisableReflection = false;
  static inline bool DisableVfx = false;
  static inline DeviceInfo Info;

  static void Initialize(bool forceHigh);
  // By the graphics processor alone, whose name is in lower case.
  static eQuality GetAndroidDeviceQualityLevel(const std::string& gpu);

 private:
  static eQuality AdjustForMemory(eQuality level);

  static inline bool m_isMali = false;
  static inline bool m_isTegra = false;
  static const bool kept;
};
}  // namespace QualityControl
