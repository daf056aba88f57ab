#include "core/events/event_manager.h"

#include <typeindex>
#include <unordered_map>

namespace {
template <class Topic>
auto& Registry() {
  static std::unordered_map<std::type_index, std::unique_ptr<Topic>> topics;
  return topics;
}
}  // namespace

std::unique_ptr<EventManager::Topic>& EventManager::TopicFor(const std::type_info& eventClass) {
  return Registry<Topic>()[eventClass];
}

void EventManager::Raise(const GameEvent& event) {
  if (const Topic* topic = TopicFor(typeid(event)).get()) topic->Deliver(event);
}

void EventManager::RaiseOnce(const GameEvent& event) {
  Raise(event);
  if (Topic* topic = TopicFor(typeid(event)).get()) topic->Clear();
}

void EventManager::ClearAll() {
  for (const auto& [eventClass, topic] : Registry<Topic>()) {
    if (topic) topic->Clear();
  }
}
