#pragma once

#include <functional>
#include <string>

// What can be told about the machine and the program.
struct DeviceFacts {
  // Made up at the first start and kept in the preferences.
  std::string uniqueId;
  std::string type = "Desktop";
  std::string name;
  std::string model;
  std::string operatingSystem;
  std::string platform = "LinuxPlayer";
  // In English: "English", "German".
  std::string language = "English";
  std::string gpuName;
  int memoryMegabytes = 0;
  int gpuMemoryMegabytes = 0;
  int processorCount = 1;
  int processorMegahertz = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  std::string packageId = "com.quorvale.game";
  std::string version;
};

namespace Device {
// Tests may change them.
DeviceFacts& Facts();
void Detect();

// Hands a web or mail address to the desktop. Any other kind is refused.
void OpenLink(const std::string& address);
// Takes the desktop's place, for scripted play.
void SetLinkOpener(std::function<void(const std::string&)> opener);
}  // namespace Device
