/*
 * Fits rendering to the rated device. QualitySetting::OnCreate has the device rated, sets the
 * renderer's quality level by tier, with a lower resolution for the low tier, and then tells the
 * listeners. Within a scene, IngameQualityController hides objects and scales the resolution, and
 * its OnDestroy asks for the full size. Factors apply to the size recorded first, so they never
 * multiply with each other.
 */
#include "core/quality/quality_setting.h"

#include "core/quality/quality_identifier.h"
#include "core/util/singleton.h"
#include "core/util/zarvo_log.h"
#include "engine/base/process_state.h"
#include "engine/engine.h"
#include "engine/platform/hardware.h"

using namespace QualityControl;

REGISTER(QualitySetting) {
  FIELDS(m_overriderDefaultQualitySetting, HighEndQualityLevelNumber, MidEndQualityLevelNumber,
         LowEndQualityLevelNumber);
}
REGISTER(IngameQualityController) {
  FIELDS(m_resolutionForBelow2Gb, m_resolutionForBelow4Gb, m_resolutionForAbove4Gb, m_midEndExclusionList,
         m_lowEndExclusionList);
}
REGISTER(SimpleFPSCounter) { FIELDS(text); }

const bool ResolutionManager::kept =
    ProcessState::Keep(m_highResolutionWidth, m_highResolutionHeight, m_lowResolutionWidth, m_lowResolutionHeight,
                       m_scaleFactor, m_isInitDone, QualitySetting::OnQualityChanged);

namespace {
constexpr float kLowEndResolution = 0.85f;
// Devices report somewhat more or less than the size on their box.
constexpr int kAbove2GbMegabytes = 2500;
constexpr int kAbove4GbMegabytes = 4200;
constexpr float kFrameTimeSmoothing = 0.1f;

// Levels from 4 up are high and 0 and 1 are low, which leaves 2 and 3 as the mid tier.
bool IsHighEnd() { return QualityIdentifier::QualityLevel >= eQuality::Level_4; }
bool IsLowEnd() { return QualityIdentifier::QualityLevel <= eQuality::Level_1; }

void Hide(const std::vector<Ref<SceneObject>>& objects) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(false);
  }
}
}  // namespace

void ResolutionManager::Initialize() {
  // The exchange sets the flag and returns its old value, so only the first call records the size.
  if (!std::exchange(m_isInitDone, true)) {
    m_highResolutionWidth = Device::Facts().screenWidth;
    m_highResolutionHeight = Device::Facts().screenHeight;
  }
  m_scaleFactor = GetScaleFactor_Android();
  // A width of 1920 becomes 1536.
  m_lowResolutionWidth = ToInt(m_highResolutionWidth * m_xScaleFactorAndroid);
  m_lowResolutionHeight = ToInt(m_highResolutionHeight * m_yScaleFactorAndroid);
}

void ResolutionManager::SetResolution(int width, int height) {
  Hardware::Graphics().width = width;
  Hardware::Graphics().height = height;
}

void ResolutionManager::SetCustomResolution(float factor) {
  // Makes sure the size is recorded; without it both sides would come out as 0.
  Initialize();
  SetResolution(ToInt(m_highResolutionWidth * factor), ToInt(m_highResolutionHeight * factor));
}

void ResolutionManager::SetLowResolution() {
  Initialize();
  SetResolution(m_lowResolutionWidth, m_lowResolutionHeight);
  ZarvoLog::Log("[Quality] Low resolution");
}

void ResolutionManager::SetHighResolution() {
  SetCustomResolution(1);
  ZarvoLog::Log("[Quality] High resolution");
}

void QualitySetting::OnCreate() {
  if (!KeepFirstInstance(Instance, this)) return;
  // Must precede the tier tests, which read QualityLevel: unrated, it stands at Level_5 and would
  // pass as high-end.
  QualityIdentifier::Initialize(false);
  ResolutionManager::Initialize();
  ZarvoLog::Log("[Quality] The device is " + EnumName(QualityIdentifier::QualityLevel));

  if (IsHighEnd()) {
    Apply("High", 1, HighEndQualityLevelNumber);
  } else if (IsLowEnd()) {
    ResolutionManager::SetCustomResolution(kLowEndResolution);
    Apply("Low", 0, LowEndQualityLevelNumber);
  } else {
    Apply("Mid", 0, MidEndQualityLevelNumber);
  }
  // Comes last, so listeners find the level and the resolution already set.
  OnQualityChanged();
}

// Without the override, the mid and low tiers share level 0 and differ only in resolution.
void QualitySetting::Apply(std::string_view tier, int usualLevel, int ownLevel) const {
  Hardware::Graphics().qualityLevel = m_overriderDefaultQualitySetting ? ownLevel : usualLevel;
  ZarvoLog::Log(fmt::format("[Quality] {} settings", tier));
}

Routine IngameQualityController::Lighten() {
  co_await NextFrame();
  if (IsLowEnd()) Hide(m_lowEndExclusionList);
  if (!IsHighEnd()) Hide(m_midEndExclusionList);
  ResolutionManager::SetCustomResolution(ResolutionFor(Device::Facts().memoryMegabytes));
}

float IngameQualityController::ResolutionFor(int megabytes) const {
  // A size equal to a limit belongs to the band above it. With the default factors, 3000 MB is
  // past 2500 but under 4200 and gives 0.75.
  if (megabytes < kAbove2GbMegabytes) return m_resolutionForBelow2Gb;
  return megabytes < kAbove4GbMegabytes ? m_resolutionForBelow4Gb : m_resolutionForAbove4Gb;
}

void IngameQualityController::OnDestroy() { ResolutionManager::SetCustomResolution(1); }

void SimpleFPSCounter::OnUpdate() {
  // Moves a tenth of the way to the newest frame: from 20 ms, a frame of 30 ms gives 21. The
  // average starts at 0, so the first readings are too low.
  deltaTime += (Time::RealDelta() - deltaTime) * kFrameTimeSmoothing;
  text->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}
