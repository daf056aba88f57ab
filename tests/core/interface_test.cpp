/*
 * Drives the shared interface pieces through a running test game: popups, toasts, panels, tabs,
 * pointer notices, pinch zoom and avatar images. Most tests spawn a small scene from text, feed it
 * keys, taps or touches, let game time pass and then look at the objects. Callbacks append words
 * to a string, so one comparison checks which of them ran, how often and in what order.
 */
#include "core/ui/images_container.h"
#include "core/ui/mouse_events.h"
#include "core/ui/pan_zoom.h"
#include "core/ui/panel_system.h"
#include "core/ui/popup_system.h"
#include "core/ui/tabs.h"
#include "core/ui/toast_message.h"
#include "support/testing.h"

namespace {
class PopupStack : public testing::Test {
 protected:
  PopupStack() {
    // Both names share one template, so an opened popup is looked up as Dialog whichever name was
    // asked for.
    for (const char* name : {"A", "B"}) popups.gamePopups.push_back({name, Template<>::Named("ui/dialog")});
    popups.OnAllPopupsClosed.Add([this] { heard += "all "; });
    game.Spawn("{name: Back, BackKeyListener: {popupSystem: popups}}");
  }

  Ref<SceneObject> Open(const std::string& name) {
    Popups::Show(name, {}, [this, name](const std::any&) { heard += name + " "; });
    return FindObject("Dialog");
  }

  TestGame game;
  PopupSystem& popups = Assets::Get<PopupSystem>("popups");
  std::string heard;
};
}  // namespace

TEST_F(PopupStack, ShowsTheTopOneAndUnwindsWithTheBackKey) {
  LogCapture log;
  const Ref<SceneObject> a = Open("A");
  const Ref<SceneObject> b = Open("B");
  // Neither call changes the stack: A is already open below B, and C is not registered.
  Open("A");
  Open("C");
  EXPECT_TRUE(log.Has("[POPUP SYSTEM] Popup with name:A already open"));
  EXPECT_TRUE(log.Has("[POPUP SYSTEM] Popup with name:C not found"));
  EXPECT_TRUE(!a->IsActive() && b->IsActive());

  game.Back();
  EXPECT_TRUE(a->IsActive() && !b);
  game.Back();
  game.Back();
  // Closing B brings A back, and closing A empties the stack. The third press finds nothing open
  // and still reports that all popups are closed, hence the second "all".
  EXPECT_EQ(heard, "B A all all ");
}

TEST_F(PopupStack, ClosingAllSkipsTheCallbacks) {
  const Ref<SceneObject> a = Open("A");
  const Ref<SceneObject> b = Open("B");
  EventManager::Raise(CloseAllPopupEvent());
  game.Step();
  EXPECT_FALSE(a || b);
  // Neither popup's own callback runs, but the notice that all are closed is still given once.
  EXPECT_EQ(heard, "all ");
}

TEST_F(PopupStack, ForgetsWhatASceneChangeDestroyed) {
  Open("A");
  Open("B");
  game.OpenScene("Gallery");
  EXPECT_FALSE(popups.IsPopupOpened());
  // A can be opened again although it was not closed before the scene change, so its old entry
  // must be gone. The callbacks of the two destroyed popups are not heard.
  EXPECT_TRUE(Open("A"));
  popups.CloseCurrentPopup();
  EXPECT_EQ(heard, "A all ");
}

TEST_F(PopupStack, APopupOpenedByAClosingOneStays) {
  // The callback opens B while A is still being closed, so the closing must take away A and not
  // whatever is on top by then.
  Popups::Show("A", {}, [](const std::any&) { Popups::Show("B"); });
  const Ref<SceneObject> a = FindObject("Dialog");
  game.Back();
  EXPECT_FALSE(a);
  EXPECT_TRUE(FindObject("Dialog"));
}

TEST(Toasts, HideThemselvesAndGiveEachMessageItsTime) {
  TestGame game;
  const Ref<SceneObject> toast = Instantiate(Template<ToastMessage>::Named("core/toast"))->toast;
  for (const char* message : {"First", "Second"}) {
    ToastMessage::Instance->ShowToast(message);
    // The second message is still showing 1.5 seconds after it appeared, which is 3 seconds after
    // the first, so a new message must not inherit the time already used up.
    game.Wait(1.5f);
    game.Expect(message, 0);
  }
  EXPECT_TRUE(game.WaitUntil([&] { return !toast->IsActive(); }));
}

TEST(PanelStack, TheBackKeyClosesTheTopVisiblePanelOrAsksToQuit) {
  TestGame game;
  LogCapture log;
  const Ref<PanelSystem> panels = game.Spawn("{name: Panels, PanelSystem: {}}")->GetComponent<PanelSystem>();
  // The panel system is used again after the scene change below, so it has to outlive the scene it
  // was spawned in.
  panels->object->KeepAcrossScenes();
  std::string heard;
  EventManager::AddListener<ShowExitPopup>([&] { heard += "exit "; });
  const auto announce = [&](const std::string& name) {
    const Ref<SceneObject> panel = SceneObject::Create(name);
    Panels::Announce(name, panel, [&heard, name] { heard += name + " "; });
    return panel;
  };

  announce("A");
  announce("B");
  announce("Hidden")->SetActive(false);
  announce("A");
  EXPECT_TRUE(log.Has("[PanelSystem] Panel already exists"));
  Panels::Close("B");
  game.Back();
  Panels::Close("A");
  game.Back();
  // Over two closes and two key presses only B's action and one exit request are heard. A's action
  // stays silent even though A was announced twice, and so does that of the inactive panel.
  EXPECT_EQ(std::exchange(heard, ""), "B exit ");

  announce("C");
  panels->OnBackClicked.Add([&] { heard += "key "; });
  // A blocked key still notifies OnBackClicked but leaves C alone, whose action is not heard at
  // all. After the scene change C no longer counts, so the key asks to quit.
  panels->blockBackButton = true;
  game.Back();
  panels->blockBackButton = false;
  game.OpenScene("Gallery");
  game.Back();
  EXPECT_EQ(heard, "key exit key ");
}

TEST(TabBars, TheSelectedTabTakesTheRoomThatTheOthersLeave) {
  TestGame game;
  const Ref<SceneObject> bar = game.Spawn(R"(
name: Bar
size: [1000, 200]
UITabMenu:
UIMainMenuTab: {tabMenu: ., tabButtons: ., startingPanel: Page0, startingButton: Tab0}
UI_TabButtons: {canvas: ., buttons: [Tab0, Tab1, Tab2, Tab3], button: Tab0}
children:
  - {name: Page, count: 2, active: false, UIPanel: {}}
  - {name: Tab, count: 4, size: 200, TweenAnimation: {property: Size, to: [0, 220]}, UI_TabButton: {selectAnim: .}}
)");
  game.Wait(1);
  // The bar is 1000 wide: three unselected tabs of 240 take 720 and leave 280 for the selected
  // one. The extra height of 20 comes from the tab's own animation.
  EXPECT_EQ(bar->Find("Tab0")->Size(), (Vec2{280, 220}));
  EXPECT_TRUE(bar->Find("Page0")->IsActive());

  // Buttons and pages are switched by separate components, so the test has to call both.
  bar->GetComponent<UI_TabButtons>()->ClickedButton(bar->Find("Tab1")->GetComponent<UI_TabButton>());
  bar->GetComponent<UITabMenu>()->ShowPanel(bar->Find("Page1")->GetComponent<UIPanel>());
  game.Wait(1);
  EXPECT_EQ(bar->Find("Tab0")->Size(), (Vec2{240, 200}));
  EXPECT_EQ(bar->Find("Tab1")->Size().x, 280);
  EXPECT_TRUE(!bar->Find("Page0")->IsActive() && bar->Find("Page1")->IsActive());
}

TEST(PointerNotices, TellAClickFromADrag) {
  TestGame game;
  game.Spawn("{name: Mouse, MouseEvents: {}}");
  std::string heard;
  MouseEvents::Instance->OnClicked.Add([&] { heard += "click "; });
  MouseEvents::Instance->OnDrag.Add([&] { heard += "drag "; });
  MouseEvents::Instance->OnDrop.Add([&] { heard += "drop "; });
  // The distances are in world units and lie on either side of the drag threshold: 0.01 counts as
  // a click, while 0.05 gives a drag and a drop without a click.
  for (const float distance : {0.01f, 0.05f}) {
    game.DragBetween(Camera::WorldToScreen({0, 0}), Camera::WorldToScreen({distance, 0}));
    game.Step();
  }
  EXPECT_EQ(heard, "click drag drop ");
}

TEST(PinchZoom, KeepsThePointUnderTheFingersAndItsRange) {
  TestGame game;
  const Ref<SceneObject> map = game.Spawn(R"(
use: ui/canvas
ScrollView: {content: Map, movement: Unrestricted}
children: [{name: Map, size: 1000, PanZoom: {scrollView: .., zoomOutMax: 2.5, zoomSpeed: 0.01}}]
)")
                                   ->Find("Map");
  const Vec2 middle{740, 960};
  const auto pinch = [&](float apart) {
    Input::FeedTouch(1, middle - Vec2{apart / 2, 0}, true);
    Input::FeedTouch(2, middle + Vec2{apart / 2, 0}, true);
    game.Step();
  };
  // The first pinch sets the distance to compare with. Going from 100 to 200 adds 100 * 0.01 = 1
  // to a scale of 1, and going on to 400 would add 2 more but stops at the limit of 2.5.
  pinch(100);
  pinch(200);
  EXPECT_FLOAT_EQ(map->scale.x, 2);
  // The fingers' midpoint lies at 70% of the map's width and must still do so at double scale.
  EXPECT_NEAR(map->WorldRect().At({0.7f, 0.5f}).x, middle.x, 0.1f);
  pinch(400);
  EXPECT_FLOAT_EQ(map->scale.x, 2.5f);
  Input::FeedWheel(-1);
  game.Step();
  EXPECT_FLOAT_EQ(map->scale.x, 2.4f);
}

TEST(Avatars, RunFrom0To50) {
  TestGame game;
  LogCapture log;
  const auto& avatars = Assets::Get<ImagesContainer>("avatars");
  // Both ends of the range are valid ids, and 51 is the first that yields no image.
  for (int id = 0; id <= 50; ++id) EXPECT_TRUE(avatars.GetImageWithId(id));
  EXPECT_FALSE(avatars.GetImageWithId(51));
  EXPECT_TRUE(log.Has("[IMAGES CONTAINER]->Avatars image with id: 51 not found"));
}
