/*
 * An effect is switched on and placed by ShowFX, may trail a leader through OnLateUpdate, and ends
 * in HideFX, which tells whoever asked to be told.
 */
#include "abilities/fx/vfx.h"

#include "engine/engine.h"

REGISTER(VFX) {
  FIELDS(nameOfVFX, isInUse, showDuration, stock);
  METHODS(HideFX);
}
REGISTER(ManaGain_VFX) { FIELDS(text, icon); }

void VFX::OnCreate() {
  if (nameOfVFX.empty()) nameOfVFX = object->name;
}

void VFX::ShowFX(Ref<SceneObject> position, Vec2 offset, bool blockScreen, HideCallback callBack, bool hideAuto,
                 Ref<SceneObject> whereToEnd, float showDurationOverride) {
  if (showDurationOverride != 0) showDuration = showDurationOverride;
  // The fifth argument is a Ref and not a bool, which picks the virtual overload. A subclass can
  // so change how the effect is placed and still keep the timer below.
  ShowFX(position, offset, blockScreen, std::move(callBack), whereToEnd);
  if (hideAuto) CallAfter(showDuration, &VFX::HideFX);
}

void VFX::ShowFX(Ref<SceneObject> position, Vec2 offset, bool blockScreen, HideCallback callBack, Ref<SceneObject>) {
  isInUse = true;
  this->callBack = std::move(callBack);
  this->blockScreen = blockScreen;
  object->SetActive(true);
  if (position) SetPosition(position->Position() + offset);
}

void VFX::HideFX() {
  object->SetActive(false);
  isInUse = false;
  // Cleared so that the next showing does not trail the old leader.
  leader = nullptr;
  // A copy, because the callback may show this effect again.
  if (const HideCallback notify = callBack) notify(blockScreen);
}

void VFX::Follow(Ref<SceneObject> newLeader) {
  // The offset is taken from where the effect stands now, so place it first. An effect at (3, 5)
  // with its leader at (3, 4) keeps (0, 1). The leader must exist.
  leader = newLeader;
  leaderOffset = Position() - leader->Position();
}

void VFX::OnLateUpdate() {
  if (leader) {
    SetPosition(leader->Position() + leaderOffset);
  } else if (leader.GetHandle().IsSet()) {
    // The handle is set but leads to nothing, so the leader is gone. An effect that follows nobody
    // has no handle set and stays.
    HideFX();
  }
}

const std::string& ManaGain_VFX::Text() const { return text->text; }

void ManaGain_VFX::SetText(const std::string& value) {
  text->text = value;
  icon->SetActive(!value.ends_with('!'));
}
