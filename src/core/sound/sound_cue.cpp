#include "core/sound/sound_events.h"
#include "engine/engine.h"

// A sound that an animation's event or a tween's end can be bound to.
class SoundCue : public Component {
 public:
  std::string id;

  void Play() { Sounds::Play(id); }
};

REGISTER(SoundCue) {
  FIELDS(id);
  METHODS(Play);
}
