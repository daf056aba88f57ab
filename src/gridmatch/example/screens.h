#pragma once

#include "engine/scene/component.h"
#include "gridmatch/forward.h"

class Label;
class ProfileData;

// Shows how a screen's buttons reach the rest of the game over the bus.
class UIExample : public Component {
 public:
  void ThrowEvent() const;
  void ShowSettings() const;
};

// A sample match header: both names and scores, as they were when it appeared.
class UIProfilesMatch : public Component {
 public:
  RuntimeMatchData* data = nullptr;
  Ref<Label> playerName;
  Ref<Label> opponentName;
  Ref<Label> playerScore;
  Ref<Label> opponentScore;

  void UpdateInfo();

  void OnStart() override { UpdateInfo(); }
};

namespace Zv::Tilrun::Example {
// A sample profile header that keeps itself up to date. Any of its labels may be left out.
class UIProfile : public Component {
 public:
  ProfileData* data = nullptr;
  Ref<Label> nameLabel;
  Ref<Label> moneyLabel;
  Ref<Label> premiumLabel;

  virtual void ProfileUpdated();

  void OnEnable() override;
  void OnStart() override { ProfileUpdated(); }
  void OnDisable() override;
};
}  // namespace Zv::Tilrun::Example
