/*
 * Packs a registered object into the bytes of a JSON text with its class name and fields, and
 * rebuilds it by looking that class up, creating an instance and reading the fields into it.
 */
#include "app/example/byte_extensions.h"

#include "engine/engine.h"

REGISTER(ProfileBase) { FIELDS(A); }
REGISTER(ProfileDerived, ProfileBase) { FIELDS(B); }

ByteExtensions::Bytes ByteExtensions::Pack(const TypeInfo& type, const void* instance) {
  const std::string text = Json::Write(Value::Map({{"class", type.name}, {"fields", type.Write(instance)}}));
  return {text.begin(), text.end()};
}

std::shared_ptr<void> ByteExtensions::Unpack(const Bytes& bytes, const std::type_info& base) {
  const Value packed = Json::Parse(std::string(bytes.begin(), bytes.end()));
  const TypeInfo* type = TypeInfo::Find(packed["class"].AsText());
  // Climbs through the bases: a stored ProfileDerived is accepted where ProfileBase is asked for,
  // and null means no match.
  const TypeInfo* ancestor = type;
  while (ancestor && *ancestor->type != base) ancestor = ancestor->Base();
  if (!ancestor || !type->create) packed.Fail("the bytes hold no " + TypeName(base));

  const std::shared_ptr<void> instance(type->create(), type->destroy);
  ReadContext context;
  type->Read(instance.get(), packed["fields"], context);
  // Points at the base part but shares ownership of the whole, so type->destroy still receives the
  // object that create made.
  return {instance, type->Cast(instance.get(), base)};
}

AppDerived::AppDerived() {
  profile = std::make_shared<ProfileDerived>();
  ByteExtensions::ToByteArray(*profile);
}
