#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/type_info.h"

// A sample of packing a registered object into bytes that remember its class.
namespace ByteExtensions {
using Bytes = std::vector<uint8_t>;

Bytes Pack(const TypeInfo& type, const void* instance);
std::shared_ptr<void> Unpack(const Bytes& bytes, const std::type_info& base);

template <class T>
Bytes ToByteArray(const T& object) {
  return Pack(TypeInfo::Of(typeid(object)), dynamic_cast<const void*>(&object));
}

// Throws a DataError unless the bytes hold a T or a subclass of it.
template <class T>
std::shared_ptr<T> ToObject(const Bytes& bytes) {
  return std::static_pointer_cast<T>(Unpack(bytes, typeid(T)));
}
}  // namespace ByteExtensions

struct ProfileBase {
  virtual ~ProfileBase() = default;

  int A = 0;
};

struct ProfileDerived : ProfileBase {
  int B = 0;
};

struct AppBase {
  std::shared_ptr<ProfileBase> profile;
};

// Shows that a subclass is packed whole through a field of its base class.
struct AppDerived : AppBase {
  AppDerived();
};
