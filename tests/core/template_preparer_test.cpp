/*
 * Checks that a folder's templates are prepared gradually: none before the component is spawned,
 * some but not the whole folder after two steps, and the complete folder once another second has
 * passed.
 */
#include "core/startup/template_preparer.h"

#include "engine/assets/blueprint.h"
#include "support/testing.h"

TEST(TemplatePreparer, ReadsTheTemplatesOfItsFoldersAFewEachFrame) {
  TestGame game;
  const std::vector<std::string> zombies = Content::List("templates/zombies", ".yaml");
  const auto prepared = [&] {
    return std::ranges::count_if(
        zombies, [](const std::string& name) { return detail::GetTemplate("zombies/" + name).blueprint.has_value(); });
  };
  ASSERT_EQ(prepared(), 0);
  game.Spawn("{name: Preparer, TemplatePreparer: {folders: [zombies]}}");
  game.Step(2);
  EXPECT_GT(prepared(), 0);
  EXPECT_LT(prepared(), Count(zombies));
  game.Wait(1);
  EXPECT_EQ(prepared(), Count(zombies));
}
