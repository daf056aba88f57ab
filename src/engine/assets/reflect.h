#pragma once

#include <tuple>

#include "engine/assets/codec.h"

// Tells the engine about a component, asset or record, once, in its source file:
//
//   REGISTER(Enemy, Character) {
//     FIELDS(creepObject, speed, healthText);
//     METHODS(SwitchCreepBody);
//   }
//
// The second name is the base class whose fields it inherits; leave it out when that is Component,
// Asset or nothing. FIELDS are what content may set and what is saved; CSV_FIELDS are fields that
// are also columns of the balancing tables; METHODS are what content may bind. All must be public.
// Use it outside any namespace, and give a class template an alias first.
#define REGISTER(...) REGISTER_AS(REFLECT_JOIN(Registration, __COUNTER__), __VA_ARGS__)
#define FIELDS(...) REFLECT_EACH(REFLECT_FIELD, __VA_ARGS__) static_assert(true)
#define CSV_FIELDS(...) REFLECT_EACH(REFLECT_CSV_FIELD, __VA_ARGS__) static_assert(true)
#define METHODS(...) REFLECT_EACH(REFLECT_METHOD, __VA_ARGS__) static_assert(true)

// Names an enumeration's values, for content and for EnumName: REGISTER_ENUM(Side, Left, Right);
#define REGISTER_ENUM(Enum, ...)                                                             \
  [[maybe_unused]] static const bool REFLECT_JOIN(kEnumRegistered, __COUNTER__) = [] {       \
    using Self = Enum;                                                                       \
    return ::detail::AddEnum(typeid(Self), {REFLECT_EACH(REFLECT_ENUMERATOR, __VA_ARGS__)}); \
  }()

#define REGISTER_AS(Name, Class, ...)                                           \
  namespace {                                                                   \
  struct Name {                                                                 \
    using Self = Class;                                                         \
    static void List(TypeInfo& info);                                           \
    Name() { List(::detail::DeclareType<Class __VA_OPT__(, ) __VA_ARGS__>()); } \
  } REFLECT_JOIN(the, Name);                                                    \
  }                                                                             \
  void Name::List([[maybe_unused]] TypeInfo& info)

#define REFLECT_FIELD(name) REFLECT_ADD_FIELD(name, false)
#define REFLECT_CSV_FIELD(name) REFLECT_ADD_FIELD(name, true)
#define REFLECT_ADD_FIELD(name, csv)                         \
  ::detail::AddField<decltype(Self::name)>(info, #name, csv, \
                                           [](void* self) -> void* { return &static_cast<Self*>(self)->name; });
#define REFLECT_METHOD(name) ::detail::AddMethod<Self, &Self::name>(info, #name, &Self::name);
#define REFLECT_ENUMERATOR(name) {#name, static_cast<int64_t>(Self::name)},

#define REFLECT_JOIN(a, b) REFLECT_JOIN_NOW(a, b)
#define REFLECT_JOIN_NOW(a, b) a##b
// Applies a macro to each of up to 256 arguments; every rescan unfolds one more.
#define REFLECT_EACH(macro, ...) __VA_OPT__(REFLECT_SCAN(REFLECT_STEP(macro, __VA_ARGS__)))
#define REFLECT_STEP(macro, first, ...) macro(first) __VA_OPT__(REFLECT_AGAIN REFLECT_PARENS(macro, __VA_ARGS__))
#define REFLECT_AGAIN() REFLECT_STEP
#define REFLECT_PARENS ()
#define REFLECT_SCAN(...) REFLECT_SCAN64(REFLECT_SCAN64(REFLECT_SCAN64(__VA_ARGS__)))
#define REFLECT_SCAN64(...) REFLECT_SCAN16(REFLECT_SCAN16(REFLECT_SCAN16(REFLECT_SCAN16(__VA_ARGS__))))
#define REFLECT_SCAN16(...) REFLECT_SCAN4(REFLECT_SCAN4(REFLECT_SCAN4(REFLECT_SCAN4(__VA_ARGS__))))
#define REFLECT_SCAN4(...) REFLECT_SCAN1(REFLECT_SCAN1(REFLECT_SCAN1(REFLECT_SCAN1(__VA_ARGS__))))
#define REFLECT_SCAN1(...) __VA_ARGS__

namespace detail {
template <class T>
using DefaultBase = std::conditional_t<std::is_base_of_v<Asset, T> && !std::is_same_v<Asset, T>, Asset, void>;

template <class T, class Base = DefaultBase<T>>
TypeInfo& DeclareType() {
  TypeInfo& info = AddType(typeid(T));
  if constexpr (!std::is_void_v<Base>) {
    info.baseType = &typeid(Base);
    info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
  }
  if constexpr (std::is_default_constructible_v<T>) {
    info.create = []() -> void* { return new T(); };
    info.destroy = [](void* self) { delete static_cast<T*>(self); };
  }
  if constexpr (std::is_base_of_v<Component, T>) {
    info.toComponent = [](void* self) -> Component* { return static_cast<T*>(self); };
    info.phases = PhasesOf<T>();
  }
  if constexpr (std::is_base_of_v<Asset, T>) info.toAsset = [](void* self) -> Asset* { return static_cast<T*>(self); };
  return info;
}

template <class T>
void AddField(TypeInfo& info, const char* name, bool isCsvColumn, void* (*address)(void*)) {
  info.fields.push_back({name, &typeid(T), address,
                         [](void* field, const Value& value, ReadContext& context) {
                           ReadValue(*static_cast<T*>(field), value, context);
                         },
                         [](const void* field) { return WriteValue(*static_cast<const T*>(field)); }, isCsvColumn});
}

// A method that is a routine is started on its own component.
template <class Self, auto Method, class Result, class Class, class... Args>
void AddMethod(TypeInfo& info, const char* name, Result (Class::*)(Args...)) {
  const auto bind = [](void* instance, [[maybe_unused]] const std::vector<Value>& values,
                       [[maybe_unused]] ReadContext& context) -> Action {
    Self* self = static_cast<Self*>(instance);
    return [&]<size_t... I>(std::index_sequence<I...>) {
      std::tuple<std::remove_cvref_t<Args>...> arguments;
      (ReadValue(std::get<I>(arguments), values[I], context), ...);
      return [self, arguments] {
        (void)arguments;
        if constexpr (std::is_same_v<Result, Routine>) {
          self->StartRoutine((self->*Method)(std::get<I>(arguments)...));
        } else {
          (void)(self->*Method)(std::get<I>(arguments)...);
        }
      };
    }(std::index_sequence_for<Args...>{});
  };
  info.methods.push_back({name, sizeof...(Args), bind});
}

template <class Self, auto Method, class Result, class Class, class... Args>
void AddMethod(TypeInfo& info, const char* name, Result (Class::*)(Args...) const) {
  AddMethod<Self, Method>(info, name, static_cast<Result (Class::*)(Args...)>(nullptr));
}
}  // namespace detail
