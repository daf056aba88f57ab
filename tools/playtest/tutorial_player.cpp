#include "playtest/tutorial_player.h"

#include "engine/engine.h"
#include "playtest/auto_campaign.h"
#include "playtest/sight.h"
#include "tutorial/tutorial_overlay.h"
#include "tutorial/tutorial_system.h"

namespace {
constexpr float kGlanceSeconds = 0.25f;
// How long he waits for the guide before he looks for the next battle himself.
constexpr float kPatienceInMenu = 5;
constexpr float kLongestStep = 20 * 60;
constexpr float kLongestGesture = 2;
// In screen units a frame. A hand that moves farther has jumped back to the start of its gesture.
constexpr float kJump = 40;

bool InMenu() { return Scenes::ActiveName() == "Main-UI" && !FindObject("LoadingScreen/Cover"); }

int CurrentStep() {
  const Ref<TutorialSystem> tutorial = FindInScene<TutorialSystem>();
  return tutorial ? tutorial->currentStepIndex : 0;
}

void PlayTutorial(Pilot& pilot) { TutorialPlayer(pilot).PlayUntil(TutorialPlayer::HasGraduated); }

const AutoPlayer kTutorial("tutorial", PlayTutorial);
}  // namespace

bool TutorialPlayer::HasGraduated() { return InMenu() && !FindInScene<TutorialSystem>()->isPlaying; }

void TutorialPlayer::PlayUntil(const std::function<bool()>& condition) {
  int furthest = -1;
  float reachedAt = 0;
  lastGuided = Time::RealNow();
  while (!condition()) {
    if (const int step = CurrentStep(); step > furthest)
      std::tie(furthest, reachedAt) = std::pair(step, Time::RealNow());
    if (Time::RealNow() - reachedAt > kLongestStep) {
      throw PlayFailure(fmt::format("the tutorial is stuck at step {}", CurrentStep()));
    }
    Act();
  }
}

void TutorialPlayer::Act() {
  if (FindObject("LoadingScreen/Cover") || AnswerMessage() || FollowHand()) {
    lastGuided = Time::RealNow();
  } else if (MatchPlayer::InMatch()) {
    lastGuided = Time::RealNow();
    if (fights) return player.Play();
  } else if (TapAny({"Consent/Frame/Accept", "ClaimMilestone", "\"Continue\"", "\"OK\"", "PlayAnyway"})) {
    lastGuided = Time::RealNow();
  } else if (InMenu() && Time::RealNow() - lastGuided > kPatienceInMenu) {
    SeekBattle();
  }
  pilot.Wait(kGlanceSeconds);
}

bool TutorialPlayer::AnswerMessage() {
  const Ref<TutorialCommonCanvas> overlay = TutorialCommonCanvas::Instance;
  if (!overlay) return false;
  for (const Ref<FTUE_message>& box : overlay->object->GetComponentsInChildren<FTUE_message>()) {
    if (!Sight::IsVisible(box->tapAnywhereObject)) continue;
    player.TapAt(box->m_messageText->Position());
    return true;
  }
  // A box without the hint goes by itself.
  return Sight::IsVisible(overlay->popupCanvas->object);
}

bool TutorialPlayer::FollowHand() {
  const Ref<SceneObject> hand = FindObject("TutorialHand/HandIcon");
  if (!Sight::IsVisible(hand)) return false;
  const Vec2 seenAt = hand->Position();
  pilot.Wait(kGlanceSeconds);
  if (!hand->IsActive()) return true;
  if (hand->Position() == seenAt) {
    player.TapAt(seenAt);
  } else {
    CopyDrag(hand);
  }
  return true;
}

// Watches the hand until it jumps back, which shows both ends of its way.
void TutorialPlayer::CopyDrag(Ref<SceneObject> hand) {
  Vec2 end = hand->Position();
  const bool jumped = pilot.WaitUntil(
      [&] {
        if (Distance(hand->Position(), end) > kJump) return true;
        end = hand->Position();
        return false;
      },
      kLongestGesture);
  if (jumped) player.DragBetween(hand->Position(), end);
}

// Out of whatever is open, and on to a duel once Play is unlocked; until then, to the campaign.
void TutorialPlayer::SeekBattle() {
  if (TapAny({"\"Okay\"", "Close", "LadderClose"})) return;
  // The word is also a piece of "Collection".
  for (const Ref<SceneObject>& label : Sight::Find("\"Collect\"")) {
    if (label->GetComponent<Label>()->text == "Collect" && player.Tap(label)) return;
  }
  if (Sight::Shows("Tap to continue")) return player.TapAt(Screen::Size() / 2);
  if (!FindObject("PlaySlot/Play")) return ApproachCampaignBattle(pilot, player);
  if (!TapAny({"PlaySlot/Play", "BattleTab"})) return pilot.Back();
  // The search takes a while.
  lastGuided = Time::RealNow();
}

bool TutorialPlayer::TapAny(std::initializer_list<const char*> targets) {
  return std::ranges::any_of(targets, [this](const char* target) { return player.TapNamed(target); });
}
