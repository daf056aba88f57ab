#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

class Label;

namespace QualityControl {
// Asks for a render resolution as a share of the screen's size at start-up.
class ResolutionManager {
 public:
  static void Initialize();
  static void SetCustomResolution(float factor);
  static void SetLowResolution();
  static void SetHighResolution();
  static float ScaleFactor() { return m_scaleFactor; }
  static float GetScaleFactor_Android() { return m_xScaleFactorAndroid; }

 private:
  static constexpr float m_xScaleFactorAndroid = 0.8f;
  static constexpr float m_yScaleFactorAndroid = 0.8f;

  static void SetResolution(int width, int height);

  static inline int m_highResolutionWidth = 0;
  static inline int m_highResolutionHeight = 0;
  static inline int m_lowResolutionWidth = 0;
  static inline int m_lowResolutionHeight = 0;
  static inline float m_scaleFactor = 0;
  static inline bool m_isInitDone = false;
  static const bool kept;
};

// Has the device rated at start-up, and chooses the renderer's quality to match.
class QualitySetting : public Component {
 public:
  static inline Ref<QualitySetting> Instance;
  static inline Callback<> OnQualityChanged;

  // Takes the three levels below in place of the usual ones.
  bool m_overriderDefaultQualitySetting = false;
  int HighEndQualityLevelNumber = 0;
  int MidEndQualityLevelNumber = 0;
  int LowEndQualityLevelNumber = 0;

  void OnCreate() override;

 private:
  void Apply(std::string_view tier, int usualLevel, int ownLevel) const;
};
}  // namespace QualityControl

// Lightens one scene for a weak device: it hides listed objects and lowers the resolution by the
// size of the memory, until the scene goes.
class IngameQualityController : public Component {
 public:
  float m_resolutionForBelow2Gb = 0.65f;
  float m_resolutionForBelow4Gb = 0.75f;
  float m_resolutionForAbove4Gb = 0.85f;
  // Low-end devices lose both lists.
  std::vector<Ref<SceneObject>> m_midEndExclusionList;
  std::vector<Ref<SceneObject>> m_lowEndExclusionList;

  void OnCreate() override { StartRoutine(Lighten()); }
  void OnDestroy() override;

 private:
  Routine Lighten();
  float ResolutionFor(int megabytes) const;
};

// Shows developers the smoothed frame time.
class SimpleFPSCounter : public Component {
 public:
  Ref<Label> text;

  void OnUpdate() override;

 private:
  float deltaTime = 0;
};
