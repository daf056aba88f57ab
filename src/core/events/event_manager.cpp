/*
 * Keeps a topic for each event class in one shared map and hands a raised event to the topic of
 * its exact class. Topics live on the heap, so one being delivered stays put when a listener's
 * subscription makes the map grow.
 */
#include "core/events/event_manager.h"

#include <typeindex>
#include <unordered_map>

#include "engine/base/process_state.h"

namespace {
template <class Topic>
auto& Registry() {
  // A template because Topic is private: members pass it in, and this function need not name it.
  static std::unordered_map<std::type_index, std::unique_ptr<Topic>> topics;
  return topics;
}
}  // namespace

std::unique_ptr<EventManager::Topic>& EventManager::TopicFor(const std::type_info& eventClass) {
  return Registry<Topic>()[eventClass];
}

std::function<void()> EventManager::SaveAll() {
  std::unordered_map<const Topic*, std::function<void()>> saved;
  for (const auto& [eventClass, topic] : Registry<Topic>()) {
    if (topic) saved.emplace(topic.get(), topic->Save());
  }
  // A class that gained its first listener since is left with none.
  return [saved = std::move(saved)] {
    for (auto& [eventClass, topic] : Registry<Topic>()) {
      if (const auto found = saved.find(topic.get()); found != saved.end()) {
        found->second();
      } else {
        topic.reset();
      }
    }
  };
}

const bool EventManager::kept = ProcessState::Register(&EventManager::SaveAll);

void EventManager::Raise(const GameEvent& event) {
  if (const Topic* topic = TopicFor(typeid(event)).get()) topic->Deliver(event);
}

void EventManager::RaiseOnce(const GameEvent& event) {
  Raise(event);
  // Skipped when a listener throws, so the subscriptions then remain.
  if (Topic* topic = TopicFor(typeid(event)).get()) topic->Clear();
}

void EventManager::ClearAll() {
  for (const auto& [eventClass, topic] : Registry<Topic>()) {
    if (topic) topic->Clear();
  }
}
