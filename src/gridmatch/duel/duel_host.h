#pragma once

#include <string>

#include "engine/assets/template.h"
#include "gridmatch/forward.h"

class MatchSetup;
struct RecipeComplete_Event;
namespace Zv::Tilrun {
class MatchManager;
}

// Runs the cook-off, the order match's own scene, without the rest of the game: it starts a match
// against the chosen rival and passes on what its buttons ask for.
class DuelHost : public Component {
 public:
  Ref<Zv::Tilrun::MatchManager> director;
  MatchSetup* setup = nullptr;
  // Made only when no earlier scene has left one.
  Template<> soundPlayer;

  void Play(Template<Player> rival);
  void PlayAgain() const;
  void UseBooster() const;
  void UsePerk(std::string perkName) const;

  void OnCreate() override;
  void OnStart() override;

 private:
  // Every dish served charges its seat's booster.
  void OnDishServed(const RecipeComplete_Event& event);
};

// Passes a press on its object's collider to whatever content binds.
class PressTrigger : public Component {
 public:
  Callback<> onPressed;

  void OnPressed() override { onPressed(); }
};
