/*
 * Plays with the interface as a user would and checks presses, scrolling, paging, layout, text and
 * drawing. Scenes are spawned from short YAML, driven by taps, drags and typing, and then read
 * back through components, the probes' journal or the pixels of a screenshot. Layouts need a step
 * or an explicit rebuild before their sizes and positions can be trusted by a test.
 */
#include "engine/probe.h"

TEST(Interface, APressGoesToWhatIsInFrontAndOnlyThenToTheWorld) {
  TestGame game;
  game.Spawn("{name: Ground, Probe: {enabled: true}, Collider: {radius: 1}}");
  game.Spawn(R"(
    use: ui/canvas
    Probe:
    children:
      - {name: Low, use: ui/button, Button: {onClick: 'Canvas:Note(low)'}}
      - name: Layer
        use: ui/canvas
        with: {order: 5}
        children: [{name: High, use: ui/button, Button: {onClick: 'Canvas:Note(high)'}}])");
  const auto tapMiddle = [&] {
    Probe::TakeJournal();
    game.TapAt(Screen::Size() / 2);
    // Start and update lines depend on how many frames the tap takes, so they are removed to leave
    // just the effects of the press.
    std::erase_if(Probe::journal,
                  [](const std::string& line) { return line.ends_with("update") || line.ends_with("start"); });
    return Probe::TakeJournal();
  };

  EXPECT_EQ(tapMiddle(), "Canvas.high");
  EXPECT_THROW(game.Tap("Low"), PlayFailure);
  // A button that cannot be used still blocks the press: neither Low nor the ground behind it
  // hears anything.
  Named<Button>("High")->interactable = false;
  EXPECT_EQ(tapMiddle(), "");
  Named<Canvas>("Layer")->SetEnabled(false);
  // Buttons must keep working while game time stands still.
  Time::SetScale(0);
  EXPECT_EQ(tapMiddle(), "Canvas.low");
  // Once its image stops catching presses, Low no longer shields the world, and the press reaches
  // the ground.
  Named<Image>("Low")->raycastTarget = false;
  EXPECT_EQ(tapMiddle(), "Ground.pressed");
}

TEST(Interface, DraggingAListScrollsItInsteadOfClickingAndStopsAtItsEnd) {
  TestGame game;
  game.Spawn(R"(
    use: ui/canvas
    Probe:
    children:
      - use: ui/list
        with: {spacing: 10, padding: 0}
        size: [400, 420]
        children: [{name: Content/Item, count: 6, use: ui/button, Button: {onClick: 'Canvas:Add(1)'}}])");
  game.Step();
  const Ref<ScrollView> list = Named<ScrollView>("List");
  // Six buttons of 130 and five gaps of 10 make 830, well over the visible 420. Position 1 is the
  // top of the list and 0 its end.
  EXPECT_FLOAT_EQ(list->content->Size().y, 6 * 130 + 5 * 10);
  EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);
  EXPECT_FALSE(Sight::PressPoint(FindObject("Item5"))) << "the mask hides it";

  // The drag pulls further than the list can follow, and the wait gives it time to settle at the
  // end.
  game.Run("drag Item2 270,0\nwait 2");
  EXPECT_NEAR(list->NormalizedPosition().y, 0, 1e-3);
  // The drag began on a button, yet it must not count as a click. The tap afterwards does, and
  // also shows that Item5 has scrolled into view.
  EXPECT_EQ(Named("Canvas")->number, 0);
  game.Tap("Item5");
  EXPECT_EQ(Named("Canvas")->number, 1);
}

TEST(Interface, APagerComesToRestOnAPage) {
  TestGame game;
  game.Spawn(R"(
    use: ui/canvas
    children:
      - name: Pager
        size: [800, 400]
        Image:
        Pager: {content: Pages}
        children: [{name: Pages, children: [{name: Page, count: 3}]}])");
  game.Step();
  // The drag ends between two pages, so the second page has to move the rest of the way by itself
  // to end up centred.
  game.Run("drag 420,480 130,480\nwait 1");
  EXPECT_EQ(Named<Pager>("Pager")->CurrentPage(), 1);
  EXPECT_NEAR(FindObject("Page1")->Position().x, Screen::kWidth / 2, 0.01);
}

TEST(Interface, LayoutsRebuildAtOnceAndLeavePositionsWhenDisabled) {
  TestGame game;
  const Ref<SceneObject> grid = game.Spawn(R"(
    name: Grid
    size: [230, 0]
    pivot: top_left
    GridLayout: {cellSize: [100, 50], spacing: 10, padding: 10}
    SizeFitter: {vertical: true}
    children: [{name: Cell, count: 3}])");
  RebuildLayout(grid);
  // Two columns fill the width: 10 + 100 + 10 + 100 + 10 = 230. Three cells need two rows, so the
  // height is 10 + 50 + 10 + 50 + 10 = 130.
  EXPECT_EQ(grid->Size(), (Vec2{230, 130}));
  // The third cell opens the second row. Its centre is 10 + 50 = 60 across and 10 + 50 + 10 + 25 =
  // 95 down.
  EXPECT_EQ(grid->Child(2)->Position(), (Vec2{60, -95}));

  grid->GetComponent<GridLayout>()->SetEnabled(false);
  // Hiding the first cell would move the others up if the layout were still at work.
  grid->Child(0)->SetActive(false);
  game.Step();
  EXPECT_EQ(grid->Child(2)->Position(), (Vec2{60, -95}));
}

TEST(Interface, TextWrapsShrinksAndHidesOnlyTheTagsItKnows) {
  TestGame game;
  const Ref<Label> label = game.Spawn("{name: Text, size: [200, 0], Label: {fontSize: 40}}")->GetComponent<Label>();
  label->text = "<color=#ff0000>One</color> <b>two</b> <three> four five six";
  EXPECT_EQ(label->PlainText(), "One two <three> four five six");
  EXPECT_GT(label->PreferredSize().x, 400);
  // Without wrapping the text wants over 400 but is drawn within the box of 200, give or take a
  // unit of rounding.
  EXPECT_LE(label->TextBounds().Size().x, 201);
  label->wrap = true;
  EXPECT_LE(label->PreferredSize().x, 200);
  EXPECT_GT(label->PreferredSize().y, 100);
}

TEST(Interface, TheGalleryTakesTypingAndSliding) {
  TestGame game;
  game.Run("scene Gallery\ntap TextInput\ntype \"Héllo\"");
  // Four backspaces leave one letter of five. The é takes two bytes, so they must delete
  // characters, not bytes.
  game.Type("\b\b\b\b\n");
  game.Run("tap \"Second\"\ndrag Slider/Knob 539,500");
  EXPECT_EQ(Named<TextInput>("TextInput")->text, "H");
  EXPECT_FALSE(Named<Toggle>("First")->isOn);
  EXPECT_EQ(Named<Slider>("Slider")->value, 1);
}

TEST(Drawing, AWideWindowGetsBarsAndMasksClip) {
  TestGame game({.size = {400, 320}});
  game.Spawn(R"(
    use: ui/canvas
    Image: {color: "#0000ff"}
    children:
      - {name: Hole, size: 300, Mask: , children: [{name: Red, size: 2000, Image: {color: "#ff000080"}}]})");
  const Bitmap shot = game.GetEngine().Screenshot();
  // Opacity 80 hex is 128 of 255, so the centre mixes about half red with half blue.
  EXPECT_NEAR(shot.At(200, 160)[0], 128, 2);
  EXPECT_NEAR(shot.At(200, 160)[2], 127, 2);
  // Red is far larger than its mask, so pure blue here shows that it was clipped.
  EXPECT_EQ(shot.At(200, 40)[2], 255);
  // This point lies on the bar beside the canvas, where the blue must not reach.
  EXPECT_LT(shot.At(100, 160)[2], 60);
}

// The pictures that a frame meets for the first time are read side by side; each must still land on its own sprite.
TEST(Drawing, PicturesReadTogetherEachShowTheirOwnShape) {
  TestGame game({.size = {400, 320}});
  game.Spawn(R"(
    use: ui/canvas
    children:
      - {name: Square, at: [-300, 0], size: 400, Image: {sprite: ui/square, color: "#ff0000"}}
      - {name: Circle, at: [300, 0], size: 400, Image: {sprite: ui/circle, color: "#00ff00"}})");
  const Bitmap shot = game.GetEngine().Screenshot();
  const auto at = [&](int x, int y) { return std::vector<uint8_t>(shot.At(x, y), shot.At(x, y) + 3); };
  EXPECT_EQ(at(150, 160), (std::vector<uint8_t>{255, 0, 0}));
  // The centres are 50 pixels from the middle for 300 units, so a size of 400 has a half-width of
  // about 33. A point 27 away on both axes is inside the square, but at a distance of about 38 it
  // is outside the circle.
  EXPECT_EQ(at(177, 187), (std::vector<uint8_t>{255, 0, 0})) << "a square fills its corners";
  EXPECT_EQ(at(250, 160), (std::vector<uint8_t>{0, 255, 0}));
  EXPECT_NE(at(277, 187), (std::vector<uint8_t>{0, 255, 0})) << "a circle leaves them";
}
