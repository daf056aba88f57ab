#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/ref.h"

namespace detail {
struct Task;
}

// What a routine can `co_await`, besides another routine. Made by the functions below.
struct Wait {
  enum class Kind { Frame, EndOfFrame, GameSeconds, RealSeconds, Condition };

  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<>);
  void await_resume() const {}
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait EndOfFrame();
// Game time. Even a wait of 0 lasts until the next frame.
[[nodiscard]] Wait Seconds(float seconds);
[[nodiscard]] Wait RealSeconds(float seconds);
// Asked once a frame. No time passes when it holds already.
[[nodiscard]] Wait Until(std::function<bool()> condition);

// A sequence that runs over several frames. Nothing happens until it is started with
// Component::StartRoutine or awaited by another routine. Write routines as member or free
// functions, never as capturing lambdas, and take parameters by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    // A member routine learns its `this` here, and is never resumed once that is freed.
    template <class Self, class... Args>
      requires std::is_convertible_v<Self*, const Tracked*>
    explicit promise_type(Self& self, Args&...) : self(self.GetHandle()) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    Handle self;
    std::exception_ptr fault;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<>);
  void await_resume() const;

 private:
  friend struct detail::Task;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// A started routine or a delayed call. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Task> task) : task(std::move(task)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<detail::Task> task;
};
