#pragma once

#include <string>

// What the game needs in order to suit itself to a device, beyond DeviceFacts.
namespace Hardware {
enum class Network { None, Carrier, LocalArea };

// What the game asks of the renderer. It is for a phone's display to follow: a desktop window has
// one level of quality and always draws at its own size.
struct GraphicsRequest {
  int qualityLevel = 1;
  // In pixels; zero until a resolution is asked for.
  int width = 0;
  int height = 0;
};

GraphicsRequest& Graphics();
std::string ProcessorType();
std::string SystemFamily();
// Zero when there is no display to ask.
float DotsPerInch();
// The kind of connection that is up, which does not prove that the internet answers.
Network Connection();
}  // namespace Hardware
