/*
 * Checks how a device is rated and what a weak rating does to a scene. Pretend overwrites the
 * device facts that the rating reads, so it has to run before Initialize or before the quality
 * object is spawned. The rating is then read from the static fields of QualityIdentifier, and its
 * effects from the graphics settings and the objects left in the scene.
 */
#include "core/quality/quality_identifier.h"
#include "engine/platform/hardware.h"
#include "support/testing.h"

using QualityControl::QualityIdentifier;

namespace {
void Pretend(const std::string& gpu, int megabytes, int width = 1000, int height = 2000) {
  DeviceFacts& facts = Device::Facts();
  facts.gpuName = gpu;
  facts.memoryMegabytes = megabytes;
  facts.screenWidth = width;
  facts.screenHeight = height;
}
}  // namespace

TEST(Quality, RatesByProcessorMemoryAndScreen) {
  const struct {
    const char* gpu;
    int megabytes, height, level;
    const char* family;
  } devices[] = {
      {"Mali-G76 MP4", 4000, 2000, 5, "Mali"},
      {"Adreno (TM) 640", 4000, 2000, 5, "Adreno"},
      {"Adreno (TM) 504", 4000, 2000, 3, "Adreno"},
      {"Adreno", 4000, 2000, 0, "Adreno"},
      {"Adreno 99999999999", 4000, 2000, 0, "Adreno"},
      {"Tegra 3", 4000, 2000, 5, "Tegra"},
      {"Intel HD", 4000, 2000, 3, "Intel"},
      {"Abacus", 4000, 2000, 0, ""},
      {"Mali-G76", 3400, 2000, 0, "Mali"},
      {"Mali-G76", 4000, 650, 0, "Mali"},
  };
  for (const auto& device : devices) {
    Pretend(device.gpu, device.megabytes, 1000, device.height);
    QualityIdentifier::Initialize(false);
    EXPECT_EQ(static_cast<int>(QualityIdentifier::QualityLevel), device.level) << device.gpu;
    EXPECT_EQ(QualityIdentifier::Info.GPU_Short_Name, device.family);
  }
}

TEST(Quality, ForcingItHighKeepsTheEffects) {
  Pretend("Mali-T720", 1000);
  QualityIdentifier::Initialize(true);
  EXPECT_EQ(QualityIdentifier::QualityLevel, eQuality::Level_5);
  EXPECT_FALSE(QualityIdentifier::DisableVfx);
  // Forcing the level spares the effects but does not bring reflections back.
  EXPECT_TRUE(QualityIdentifier::DisableReflection);
}

TEST(Quality, AWeakDeviceGetsALighterSceneWhileItLasts) {
  TestGame game;
  Pretend("Adreno 330", 3000);
  game.Spawn("{name: Quality, 'QualityControl::QualitySetting': {}}");
  EXPECT_EQ(Hardware::Graphics().qualityLevel, 0);
  // The width is cut to 85% of 1000. The scene's controller then lowers the height to 75% of 2000,
  // and destroying it returns the full height.
  EXPECT_EQ(Hardware::Graphics().width, 850);

  const Ref<SceneObject> scene = game.Spawn(
      "{name: Scene, IngameQualityController: {m_midEndExclusionList: [Mist], m_lowEndExclusionList: [Birds]},"
      " children: [{name: Mist}, {name: Birds}]}");
  game.Step(2);
  // The lowest level drops the objects on both lists, not just its own.
  EXPECT_FALSE(FindObject("Mist") || FindObject("Birds"));
  EXPECT_EQ(Hardware::Graphics().height, 1500);
  DestroyNow(scene);
  EXPECT_EQ(Hardware::Graphics().height, 2000);
}
