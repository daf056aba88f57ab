#pragma once

#include <memory>
#include <typeinfo>

#include "engine/base/callback.h"

// Base of everything that travels on the bus. An event's exact class is its topic.
struct GameEvent {
  virtual ~GameEvent() = default;
};

// The bus through which the parts of the game talk without knowing each other. Listeners hear an
// event inside Raise, in the order they subscribed; changes made meanwhile count from the next
// raise, and a listener that throws ends the raise.
class EventManager {
 public:
  template <class Event, class Owner, class Class>
  static ListenerId AddListener(Owner* owner, void (Class::*handler)(const Event&)) {
    return ListenersOf<Event>().Add(owner, handler);
  }
  // For a lambda, or a member function without arguments: AddListener<Event>(this, handler).
  template <class Event, class Owner, class Handler>
  static ListenerId AddListener(Owner* owner, Handler handler) {
    return ListenersOf<Event>().Add(owner, std::move(handler));
  }
  // A listener with no owner stays until it is removed by its id.
  template <class Event, class Handler>
  static ListenerId AddListener(Handler handler) {
    return ListenersOf<Event>().Add(std::move(handler));
  }

  // Takes out the last subscription of this owner and member function.
  template <class Event, class Owner, class Class>
  static void RemoveListener(Owner* owner, void (Class::*handler)(const Event&)) {
    ListenersOf<Event>().Remove(owner, handler);
  }
  template <class Event, class Owner, class Class>
  static void RemoveListener(Owner* owner, void (Class::*handler)()) {
    ListenersOf<Event>().Remove(owner, handler);
  }
  template <class Event>
  static void RemoveListener(ListenerId id) {
    ListenersOf<Event>().Remove(id);
  }

  static void Raise(const GameEvent& event);
  // Raises, then unsubscribes everyone from the event's class.
  static void RaiseOnce(const GameEvent& event);
  static void ClearAll();

 private:
  struct Topic {
    virtual ~Topic() = default;
    virtual void Deliver(const GameEvent& event) const = 0;
    virtual void Clear() = 0;
    // A copy of the listeners, which the result puts back.
    virtual std::function<void()> Save() = 0;
  };

  template <class Event>
  struct TopicOf : Topic {
    void Deliver(const GameEvent& event) const override { listeners(static_cast<const Event&>(event)); }
    void Clear() override { listeners.Clear(); }
    std::function<void()> Save() override {
      return [this, kept = listeners] { listeners = kept; };
    }

    Callback<const Event&> listeners;
  };

  // The bus as it stands, for the process's state (engine/base/process_state.h).
  static std::function<void()> SaveAll();
  static const bool kept;

  // Empty until someone subscribes to the class.
  static std::unique_ptr<Topic>& TopicFor(const std::type_info& eventClass);

  template <class Event>
  static Callback<const Event&>& ListenersOf() {
    std::unique_ptr<Topic>& topic = TopicFor(typeid(Event));
    if (!topic) topic = std::make_unique<TopicOf<Event>>();
    return static_cast<TopicOf<Event>&>(*topic).listeners;
  }
};
