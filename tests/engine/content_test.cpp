#include "support/testing.h"

TEST(Content, EverySceneTemplateAndAssetLoads) {
  TestGame game;
  for (const std::string& problem : Content::Validate()) ADD_FAILURE() << problem;
}
