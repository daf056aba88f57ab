/*
 * Keeps one scene object as the kit's root, with the request executor as another component on it.
 * Instance finds or creates the root on demand, and the executor is attached in OnCreate or at the
 * first call that asks for it.
 */
#include "service/zarvix_manager.h"

#include "engine/base/process_state.h"
#include "service/kit.h"
#include "service/requests/api_execution_manager.h"
#include "service/zarvix_setting.h"

REGISTER(Zarvix::ZarvixManager) {}

namespace {
// Exists for its initializer, which makes the Keep call during static initialization.
[[maybe_unused]] const bool kKept = ProcessState::Keep(Zarvix::ZarvixManager::OnZarvixManagerInit);
}  // namespace

namespace Zarvix {
namespace {
// A desktop hands out no advertising identifier, so the game keeps a random one of its own, which
// the player resets by deleting the preferences.
std::string PlatformAdvertisingId() {
  constexpr const char* kKey = "_AdvertisingId";
  if (Prefs::GetString(kKey).empty()) Prefs::SetString(kKey, NewGuid());
  return Prefs::GetString(kKey);
}
}  // namespace

Ref<ZarvixManager> ZarvixManager::Instance() {
  if (!instance) instance = FindInScene<ZarvixManager>();
  if (instance) return instance;
  instance = SceneObject::Create("ZarvixManager")->AddComponent<ZarvixManager>();
  // Called once `instance` is set, so a listener that calls Instance gets this object and does not
  // create another.
  OnZarvixManagerInit();
  return instance;
}

Ref<APIExecutionManager> ZarvixManager::ApiExeManager() {
  if (!m_apiExeManager) AssignAPIExecutionManager();
  return m_apiExeManager;
}

void ZarvixManager::AssignAPIExecutionManager() {
  if (!instance) return;
  // Looks for an executor already on the object before adding one, so repeated calls do not pile
  // them up.
  m_apiExeManager = instance->object->GetComponent<APIExecutionManager>();
  if (!m_apiExeManager) m_apiExeManager = instance->object->AddComponent<APIExecutionManager>();
}

void ZarvixManager::OnCreate() {
  if (KeepIfFirst(instance, this)) AssignAPIExecutionManager();
}

Routine ZarvixManager::RequestAdvertisingId() {
  co_await NextFrame();
  advertisingId = PlatformAdvertisingId();
  if (ZarvixSetting::Instance().EnableZarvoLog) Log::Info("advertisingId {} True ", advertisingId);
}
}  // namespace Zarvix
