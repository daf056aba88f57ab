/*
 * Checks that the game's content loads, that copies of templates are independent, and that
 * mistakes in the data are reported where they stand. Probe is the observer: its fields show what
 * was bound and its journal which callbacks ran.
 */
#include "engine/probe.h"

TEST(Content, EverySceneTemplateAndAssetLoads) {
  TestGame game;
  // Problems are collected rather than thrown, so one run lists them together.
  for (const std::string& problem : Content::Validate()) ADD_FAILURE() << problem;
}

TEST(Templates, ReferencesInsideACopyPointAtTheCopy) {
  TestGame game;
  const auto pair = Template<Probe>::Named("test/pair");
  EXPECT_EQ(pair->number, 1);
  EXPECT_EQ(Probe::TakeJournal(), "") << "the model must hear no callbacks";

  const Ref<Probe> first = Instantiate(pair);
  const Ref<Probe> second = Instantiate(pair);
  EXPECT_EQ(second->other->Parent(), second->object);
  ASSERT_EQ(second->probes.size(), 2u);
  EXPECT_EQ(second->probes[1]->object, second->object->Find("Row/Item1"));

  // What content bound comes first, and survives Clear.
  Callback<>& click = second->other->GetComponent<Button>()->onClick;
  click.Add([&] { second->number *= 2; });
  click();
  click.Clear();
  click();
  // The first click adds 5 and then doubles, making 12. After Clear only the content's 5 is added,
  // making 17.
  EXPECT_EQ(second->number, (1 + 5) * 2 + 5);
  EXPECT_EQ(first->number, 1);
}

TEST(Templates, ParametersAndOverridesReachIntoTheTemplate) {
  TestGame game;
  const Ref<SceneObject> object = game.Spawn(R"(
    use: test/pair
    with: {number: 4}
    Probe: {sprite: icons/coin}
    children:
      - {name: Row/Item1, Probe: {number: 9}}
      - {name: Row/Extra, Probe: }
      - {name: Inner, Button: false})");
  const Ref<Probe> probe = object->GetComponent<Probe>();
  EXPECT_EQ(probe->number, 4);
  EXPECT_EQ(probe->sprite->name, "icons/coin");
  ASSERT_EQ(probe->probes.size(), 3u);
  EXPECT_EQ(probe->probes[1]->number, 9);
  EXPECT_FALSE(probe->other->GetComponent<Button>());
}

TEST(Templates, MistakesAreReportedWithFileAndLine) {
  TestGame game;
  const std::pair<const char*, const char*> cases[] = {
      {"Prob: {}", "there is no component 'Prob'"},
      {"Probe: {numbr: 1}", "Probe has no field 'numbr'"},
      {"Probe: {number: many}", "expected a whole number"},
      {"Probe: {other: Nobody}", "there is no object 'Nobody'"},
      {"Probe: {sprite: icons/nothing}", "there is no sprite"},
      {"Probe: {copyOf: test/nothing}", "there is no template"},
      {"AudioSource: {clip: effects/nothing}", "there is no sound"},
      {"AudioSource: {mixerGroup: nothing}", "there is no asset"},
      {"Button: {onClick: '.:Nothing'}", "has no method 'Nothing'"},
      {"Slider: {fillImage: .}", "has no Image"},
      {"Label: {align: Middle}", "is no Align"},
      {"colour: red", "no property 'colour'"},
      {"name: Again", "given twice"},
      {"at: [1, 2}", ""},
  };
  for (const auto& [line, problem] : cases) {
    try {
      game.Spawn(std::string("name: Thing\n") + line);
      // This records a failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << line << " was accepted";
    } catch (const DataError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with("test.yaml:2: ")) << error.what();
      EXPECT_TRUE(Text::Contains(error.what(), problem)) << error.what();
    }
  }
}
