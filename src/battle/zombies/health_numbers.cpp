#include "battle/zombies/health_numbers.h"

#include <algorithm>

#include "battle/zombies/creep.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "engine/engine.h"

REGISTER(HealthNumbers) {}

namespace {
// A tenth of a second from shown to hidden, so a number does not blink as the crowd jostles.
constexpr float kFadePerSecond = 10;
// Who has room is worked out this often; a crowd of thousands would make it costly every frame.
constexpr float kRearrangeSeconds = 0.1f;
// Room kept between two numbers, in world units.
constexpr float kGap = 0.05f;

struct Number {
  Ref<Label> label;
  Rect area;
  bool leader = false;
  float distance = 0;
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect WorldArea(Label& label) {
  const Rect own = label.TextBounds();
  const Affine toWorld = label.object->Place().toWorld;
  const Vec2 a = toWorld * own.min;
  const Vec2 b = toWorld * own.max;
  return {{std::min(a.x, b.x) - kGap, std::min(a.y, b.y) - kGap},
          {std::max(a.x, b.x) + kGap, std::max(a.y, b.y) + kGap}};
}

// The number of the zombie `ahead` places after this one, if it has one.
const Label* NumberAhead(const std::vector<Ref<Enemy>>& zombies, size_t next, size_t ahead) {
  const Enemy* zombie = next + ahead < zombies.size() ? zombies[next + ahead].Get() : nullptr;
  return zombie ? zombie->healthText.Get() : nullptr;
}

// A rearrangement reads the whole crowd, which by then a big crowd has pushed out of the cache. So
// each zombie is asked for a few turns ahead of its own, then its number once the zombie has come,
// then the number's object, then that object's parent: each step waits on nothing but the last.
void Foresee(const std::vector<Ref<Enemy>>& zombies, size_t next) {
  if (next + 12 < zombies.size()) {
    if (const Enemy* zombie = zombies[next + 12].Get()) __builtin_prefetch(&zombie->healthText);
  }
  if (const Label* number = NumberAhead(zombies, next, 8)) number->ForeseeBounds();
  if (const Label* number = NumberAhead(zombies, next, 4)) number->object->ForeseePlace();
  if (const Label* number = NumberAhead(zombies, next, 2)) {
    if (const SceneObject* holder = number->object->Parent().Get()) holder->ForeseePlace();
  }
}

std::vector<Number> NumbersOn(const std::vector<Ref<EnemySpawner>>& paths) {
  std::vector<Number> numbers;
  for (const Ref<EnemySpawner>& path : paths) {
    const std::vector<Ref<Enemy>>& zombies = path->enemies;
    for (size_t i = 0; i < zombies.size(); ++i) {
      Foresee(zombies, i);
      const Ref<Enemy>& zombie = zombies[i];
      if (!zombie || zombie->IsDead || !zombie->healthText || !zombie->healthText->object->IsActive()) continue;
      const bool leader = zombie->creepObject && zombie->creepObject->type != CreepType::Normal;
      numbers.push_back({zombie->healthText, WorldArea(*zombie->healthText), leader, zombie->remainingDistance});
    }
  }
  std::ranges::stable_sort(numbers, [](const Number& a, const Number& b) {
    return a.leader != b.leader ? a.leader : a.distance < b.distance;
  });
  return numbers;
}
}  // namespace

void HealthNumbers::OnStart() { paths = FindAllInScene<EnemySpawner>(); }

void HealthNumbers::OnLateUpdate() {
  sinceRearranged += Time::Delta();
  if (sinceRearranged >= kRearrangeSeconds) {
    sinceRearranged = 0;
    Rearrange();
  }
  const float step = kFadePerSecond * Time::Delta();
  for (Verdict& verdict : verdicts) {
    if (verdict.faded || !verdict.label) continue;
    const float alpha = std::clamp(verdict.label->color.a + (verdict.room ? step : -step), 0.f, 1.f);
    verdict.label->SetAlpha(alpha);
    verdict.faded = alpha == (verdict.room ? 1.f : 0.f);
  }
}

void HealthNumbers::Rearrange() {
  verdicts.clear();
  shown.clear();
  for (const Number& number : NumbersOn(paths)) {
    const bool room = std::ranges::none_of(shown, [&](const Rect& other) { return Overlap(number.area, other); });
    if (room) shown.push_back(number.area);
    verdicts.push_back({number.label, room});
  }
}
