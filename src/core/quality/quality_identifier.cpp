/*
 * Turns the graphics processor's name, the memory and the screen size into a quality level from 0
 * to 5. Initialize fills Info first, because the rating takes the name and the memory from there,
 * then passes the level from the model tables through the memory check and the screen check. The
 * outcome stays in static members for other code to read.
 */
#include "core/quality/quality_identifier.h"

#include <span>

#include "core/util/zarvo_log.h"
#include "engine/base/process_state.h"
#include "engine/engine.h"
#include "engine/platform/hardware.h"

using QualityControl::QualityIdentifier;

REGISTER_ENUM(eQuality, Level_0, Level_1, Level_2, Level_3, Level_4, Level_5, MAX);

const bool QualityIdentifier::kept =
    ProcessState::Keep(QualityLevel, ForceHighQuality, DisableReflection, DisableVfx, Info, m_isMali, m_isTegra);

namespace {
// The level of every model above the row before, up to this one.
struct Rating {
  int model;
  int level;
};

// Rows must rise by model, because GetIndex searches by halves. An Adreno 418 falls to the row of
// 420 and gets level 5.
constexpr Rating kAdreno[] = {{200, 0}, {205, 0}, {220, 0}, {225, 0}, {302, 0}, {305, 0}, {306, 0}, {320, 0},
                              {330, 0}, {405, 0}, {420, 5}, {430, 5}, {505, 3}, {506, 3}, {510, 5}, {520, 5}};
constexpr Rating kPowerVr[] = {{520, 0}, {530, 0}, {531, 0}, {535, 0}, {540, 0},
                               {543, 0}, {544, 0}, {545, 0}, {554, 0}, {600, 5}};
constexpr Rating kMali[] = {{31, 5},  {51, 5},  {52, 5},  {71, 5},  {72, 5},  {76, 5},  {400, 0}, {450, 0}, {610, 0},
                            {628, 3}, {710, 0}, {720, 0}, {759, 5}, {760, 5}, {800, 0}, {830, 3}, {860, 5}, {880, 5}};
constexpr Rating kTegra[] = {{2, 0}, {3, 0}, {4, 1}};

constexpr int kLeastMegabytes = 3500;
constexpr int kLeastScreenPixels = 700;

// Goes by the first number in the name.
size_t GetIndex(std::string_view gpu, std::span<const Rating> ratings) {
  constexpr std::string_view kDigits = "0123456789";
  // A name without digits gives npos, which min cuts to the size, since remove_prefix must not
  // pass the end.
  gpu.remove_prefix(std::min(gpu.find_first_of(kDigits), gpu.size()));
  // The -1 sorts below every model and so picks the first row.
  const int model = Text::ParseInt(gpu.substr(0, gpu.find_first_not_of(kDigits))).value_or(-1);
  const auto row = std::ranges::lower_bound(ratings, model, {}, &Rating::model);
  // A model above the last row would index past the end, so it takes the last row's level.
  return std::min<size_t>(row - ratings.begin(), ratings.size() - 1);
}

eQuality GetQuality(std::string_view gpu, std::span<const Rating> ratings) {
  return static_cast<eQuality>(ratings[GetIndex(gpu, ratings)].level);
}

eQuality AdjustForScreen(eQuality level) {
  const DeviceFacts& facts = Device::Facts();
  // The shorter side counts, so turning the device changes nothing: 1280 by 720 passes either way.
  if (std::min(facts.screenWidth, facts.screenHeight) >= kLeastScreenPixels) return level;
  ZarvoLog::Log(fmt::format("[Quality] The screen is under {} pixels across: level 0", kLeastScreenPixels));
  return eQuality::Level_0;
}
}  // namespace

void QualityIdentifier::DeviceInfo::Init() {
  const DeviceFacts& facts = Device::Facts();
  MemorySize = facts.memoryMegabytes;
  DPI = Hardware::DotsPerInch();
  CPU = Text::Lower(Hardware::ProcessorType());
  // The rating sets this name only when a family matches, so an old one would otherwise remain.
  GPU_Short_Name.clear();
  GPU = Text::Lower(facts.gpuName);
  Resolution = fmt::format("H:{}W:{}", facts.screenHeight, facts.screenWidth);
  OS = Text::Lower(facts.operatingSystem);
  Model_No = facts.model;
  OS_Detail = Hardware::SystemFamily();
  DeviceName = facts.name;
  DeviceType = facts.type;
}

std::string QualityIdentifier::DeviceInfo::Network_Type() const {
  switch (Hardware::Connection()) {
    case Hardware::Network::Carrier: return "CarrierData";
    case Hardware::Network::LocalArea: return "LocalAreaNetwork";
    default: return "NoConnectivity";
  }
}

void QualityIdentifier::Initialize(bool forceHigh) {
  Info.Init();
  ForceHighQuality = forceHigh;
  // The memory check reads m_isTegra, which the rating sets, so the rating must run first. The
  // screen check comes last and can still bring a Tegra's level 5 down to 0.
  const eQuality rated = AdjustForScreen(AdjustForMemory(GetAndroidDeviceQualityLevel(Info.GPU)));
  // The rating runs even when the level is forced, as it also fills in the family's name and
  // flags.
  QualityLevel = ForceHighQuality ? eQuality::Level_5 : rated;
  if (QualityLevel <= eQuality::Level_2) DisableReflection = DisableVfx = true;
}

eQuality QualityIdentifier::GetAndroidDeviceQualityLevel(const std::string& gpu) {
  m_isMali = m_isTegra = false;
  const auto isFamily = [&](std::string_view word, const char* shortName) {
    if (Text::Contains(gpu, word)) Info.GPU_Short_Name = shortName;
    return Text::Contains(gpu, word);
  };
  if (isFamily("adreno", "Adreno")) return GetQuality(gpu, kAdreno);
  if (isFamily("sgx", "Power PR")) return GetQuality(gpu, kPowerVr);
  if (isFamily("mali", "Mali")) {
    m_isMali = true;
    // This still applies under a forced Level_5, which skips the rule for low levels in
    // Initialize.
    DisableReflection |= Text::Contains(gpu, "720");
    return GetQuality(gpu, kMali);
  }
  if (isFamily("tegra", "Tegra")) {
    m_isTegra = true;
    return GetQuality(gpu, kTegra);
  }
  return isFamily("intel", "Intel") ? eQuality::Level_3 : eQuality::Level_0;
}

// Too little memory outweighs any processor, and with enough of it every Tegra copes.
eQuality QualityIdentifier::AdjustForMemory(eQuality level) {
  if (Info.MemorySize >= kLeastMegabytes) return m_isTegra ? eQuality::Level_5 : level;
  ZarvoLog::Log(fmt::format("[Quality] There is under {} MB of memory: level 0", kLeastMegabytes));
  return eQuality::Level_0;
}
