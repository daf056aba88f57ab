#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Zarvix {
class APIExecutionManager;

// The service kit's root: it carries the request executor and knows the advertising identifier.
// The game reaches the kit only through this.
class ZarvixManager : public Component {
 public:
  // After Instance has had to create the root.
  static inline Callback<> OnZarvixManagerInit;

  // Empty until the platform has answered.
  std::string advertisingId;

  static Ref<ZarvixManager> Instance();
  Ref<APIExecutionManager> ApiExeManager();
  void AssignAPIExecutionManager();

  void OnCreate() override;
  void OnStart() override { StartRoutine(RequestAdvertisingId()); }

 private:
  Routine RequestAdvertisingId();

  static inline Ref<ZarvixManager> instance;
  Ref<APIExecutionManager> m_apiExeManager;
};
}  // namespace Zarvix
