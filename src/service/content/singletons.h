#pragma once

#include <mutex>

#include "engine/assets/type_info.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/base/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Zarvix {
// Base of a component of which there is one for the whole run, found or made on first use. Once
// that one is destroyed there is none any more.
template <class T>
class ComponentSingleton : public Component {
 public:
  static inline bool IsAwakened = false;
  static inline bool IsStarted = false;
  static inline bool IsDestroyed = false;

  // Lets PrintLog and PrintWarn through.
  bool PrintTrace = false;

  static Ref<T> Instance() {
    static_cast<void>(kept);
    if (!_instance && !IsDestroyed) _instance = FindExistingInstance();
    if (!_instance && !IsDestroyed) _instance = CreateNewInstance();
    return _instance.Get();
  }
  static Ref<T> FindExistingInstance() { return FindInScene<T>(); }
  static Ref<T> CreateNewInstance() {
    return SceneObject::Create("__" + ShortName(typeid(T)) + " (Singleton)")->template AddComponent<T>();
  }

  // `str` takes its arguments as {0}, {1}, ... or {}.
  template <class... Args>
  void PrintLog(std::string_view str, const Args&... args) const {
    Print(Log::Level::Info, PrintTrace, str, args...);
  }
  template <class... Args>
  void PrintWarn(std::string_view str, const Args&... args) const {
    Print(Log::Level::Warning, PrintTrace, str, args...);
  }
  template <class... Args>
  void PrintError(std::string_view str, const Args&... args) const {
    Print(Log::Level::Error, true, str, args...);
  }
  // Tags the line with the frame and the class.
  template <class... Args>
  void Print(Log::Level level, bool doPrint, std::string_view str, const Args&... args) const {
    if (!doPrint) return;
    const std::string text = fmt::vformat(str, fmt::make_format_args(args...));
    Log::Write(level, fmt::format("<b>[{}][{}] {} </b>", Time::Frame(), Text::Upper(ShortName(typeid(*this))), text));
  }

  void OnCreate() final {
    static_cast<void>(kept);
    if (_instance && _instance != this) {
      PrintWarn("There is one already; {} will be ignored.", Describe());
      return NotifyInstanceRepeated();
    }
    _instance = static_cast<T*>(this);
    object->KeepAcrossScenes();
    if (IsAwakened) return;
    PrintLog("Creating {}", Describe());
    SingletonAwakened();
    IsAwakened = true;
  }
  void OnStart() final {
    if (IsStarted) return;
    PrintLog("Starting {}", Describe());
    SingletonStarted();
    IsStarted = true;
  }
  void OnDestroy() final {
    if (_instance != this) return;
    IsDestroyed = true;
    PrintLog("Destroying {}", Describe());
    SingletonDestroyed();
  }

 protected:
  virtual void SingletonAwakened() {}
  virtual void SingletonStarted() {}
  virtual void SingletonDestroyed() {}
  virtual void NotifyInstanceRepeated() { DestroyComponent(this); }

 private:
  static std::string ShortName(const std::type_info& type) {
    const std::string name = TypeName(type);
    return name.substr(name.rfind(':') + 1);
  }

  static inline Ref<T> _instance;
  // Named in Instance and OnCreate, since a template makes a static only where it is used.
  static inline const bool kept = ProcessState::Keep(IsAwakened, IsStarted, IsDestroyed);
};

// A looser base: it only complains about duplicates, and gives up once any instance is destroyed.
// It finds or makes its instance under a lock.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() {
    static_cast<void>(kept);
    const std::string name = TypeName(typeid(T));
    if (applicationIsQuitting) {
      Log::Warning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
          name);
      return nullptr;
    }
    // Recursive, as the new instance's OnCreate may ask for it.
    const std::lock_guard<std::recursive_mutex> hold(_lock);
    if (_instance) return _instance;

    _instance = FindInScene<T>();
    if (FindAllInScene<T>().size() > 1) {
      Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
          "might fix it.");
    } else if (_instance) {
      Log::Info("[Singleton] Using instance already created: {}", _instance->object->name);
    } else {
      _instance = SceneObject::Create("(singleton) " + name)->template AddComponent<T>();
      Log::Info(
          "[Singleton] An instance of {} is needed in the scene, so '{}' was created to persist across scene loads.",
          name, _instance->object->name);
    }
    return _instance;
  }

  void OnCreate() override {
    Log::Info("[Singleton] OnCreate was called.");
    object->KeepAcrossScenes();
  }
  void OnDestroy() override { applicationIsQuitting = true; }

 private:
  static inline Ref<T> _instance;
  static inline std::recursive_mutex _lock;
  static inline bool applicationIsQuitting = false;
  // Named in Instance, as above.
  static inline const bool kept = ProcessState::Keep(applicationIsQuitting);
};
}  // namespace Zarvix
