/*
 * Registers small components for content, and keeps the first SocialLoginHandler to start while
 * later ones remove themselves.
 */
#include "core/util/small_components.h"

#include "engine/engine.h"

REGISTER(AnimationEventTrigger) {
  FIELDS(events);
  METHODS(TriggerEvent);
}
REGISTER(DataAssetHolder) { FIELDS(assets); }
REGISTER(SocialLoginHandler) {}
REGISTER(GenericButton) { FIELDS(OnClick); }

void SocialLoginHandler::OnStart() {
  if (Instance) return DestroyComponent(this);
  Instance = this;
}
