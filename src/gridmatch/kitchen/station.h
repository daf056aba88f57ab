#pragma once

#include <limits>
#include <string>

#include "engine/scene/scene_object.h"
#include "gridmatch/kitchen/tap_count.h"

class Image;

// One place on a station. What is put there cooks, is done and, if it can, burns.
class CookingPoint {
 public:
  virtual ~CookingPoint() = default;

  Ref<Image> TimerImage;
  bool CanOverPrepare = false;

  virtual bool IsOccupied() const = 0;
  // The seconds until it is done, and the further ones until it is burnt.
  virtual float Time() const = 0;
  virtual float BurnTime() const = 0;
  bool IsDonePreparing() const { return timer >= Time() && !IsOverPrepared(); }
  bool IsOverPrepared() const { return CanOverPrepare && timer >= BurnTime() + Time(); }

  void Step(float seconds);

 protected:
  static constexpr float kNever = std::numeric_limits<float>::max();
  static constexpr float kWholeClip = -1;

  static void PlaySound(const std::string& id, float playTime = kWholeClip);
  void StartCooking();
  virtual void OnDone() = 0;
  virtual void OnBurnt() = 0;

 private:
  float timer = 0;
  bool wasDone = false;
  bool wasBurnt = false;
};

// What the stations for items and for whole dishes have in common. They cook on in either seat's
// turn. A tap takes what is done; repeated quick taps throw away what is burnt.
template <class Point>
class Station : public Component {
 public:
  // What an item or a recipe names as its `goesInPreparator`.
  std::string type;
  std::vector<Point> preparationPoints;
  // Set on the stations of the seat across the table.
  bool ignoresTaps = false;

  void EnableOverPrepare() {
    for (Point& point : preparationPoints) point.CanOverPrepare = true;
  }

  void OnUpdate() override {
    for (Point& point : preparationPoints) point.Step(::Time::Delta());
  }

 protected:
  enum class Tap { Nothing, Take, ThrowAway };

  // -1 when no point passes.
  template <class Test>
  int FirstPoint(Test test) const {
    const auto found = std::ranges::find_if(preparationPoints, test);
    return found == preparationPoints.end() ? -1 : static_cast<int>(found - preparationPoints.begin());
  }
  int FirstFreePoint() const {
    return FirstPoint([](const Point& point) { return !point.IsOccupied(); });
  }

  // Counts a tap on a point and says what it asks for.
  Tap CountTap(int index) {
    constexpr int kRepeatsToThrowAway = 2;
    if (ignoresTaps) return Tap::Nothing;
    consecutiveTaps.Add();
    if (std::exchange(lastPreparatorIndex, index) != index) consecutiveTaps.Restart();
    if (index < 0 || index >= Count(preparationPoints)) return Tap::Nothing;

    const Point& point = preparationPoints[index];
    const bool throwAway = point.IsOverPrepared() && consecutiveTaps.Value() >= kRepeatsToThrowAway;
    if (!throwAway && !point.IsDonePreparing()) return Tap::Nothing;
    lastPreparatorIndex = -1;
    return throwAway ? Tap::ThrowAway : Tap::Take;
  }

 private:
  TapCount consecutiveTaps;
  int lastPreparatorIndex = -1;
};
