#pragma once

#include <memory>

#include "engine/scene/component.h"

class Label;
class Profile;
class ProfileData;

namespace Zv::Tilrun::TowerDefence {
// The bar over the menus: the player's name, level and purse, kept up to date. Any label may be absent.
class UIProfile : public Component {
 public:
  ProfileData* data = nullptr;
  Ref<Label> nameLabel;
  Ref<Label> playerLevelLabel;
  Ref<Label> moneyLabel;
  Ref<Label> premiumLabel;
  Ref<Label> trophiesLabel;
  Ref<Label> energyLabel;
  Ref<Label> dustLabel;

  virtual void ProfileUpdated();

  void OnEnable() override;
  void OnStart() override { ProfileUpdated(); }
  void OnDisable() override;

 private:
  void UpdateData();

  // The profile whose notices this hears; the asset may be given another meanwhile.
  std::shared_ptr<Profile> watched;
};
}  // namespace Zv::Tilrun::TowerDefence
