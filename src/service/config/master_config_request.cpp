#include "service/config/master_config_request.h"

#include "engine/base/process_state.h"
#include "service/config/game_data.h"
#include "service/config/master_config_handler.h"
#include "service/kit.h"
#include "service/requests/request_handler.h"
#include "service/requests/server_events.h"
#include "service/zarvix_setting.h"

namespace Zarvix {
namespace {
using MasterConfig::MasterConfigResponseData;

bool MoveTo(const MasterConfig::BuildSpaceDefaults& space) {
  return ZarvixSetting::ModifyBuildSpaceConfig(space.DefaultBuildSpace, space.DefaultAppType,
                                               space.DefaultGameFilesRoot, space.IsDebugBuild);
}

// The rule for this device holds over that for this version, and that over the default.
bool ApplyBuildSpace(const MasterConfig::BuildSpaceModifier& rules) {
  const auto version =
      std::ranges::find(rules.GameVersions, Device::Facts().version, &MasterConfig::GameVersion::Version);
  if (version == rules.GameVersions.end()) return MoveTo(rules);
  for (const MasterConfig::Detail& detail : version->Details) {
    if (!Contains(detail.DeviceIds, Device::Facts().uniqueId)) continue;
    return ZarvixSetting::ModifyBuildSpaceConfig(detail.PointToSpace, detail.AppType, detail.GameFilesRoot,
                                                 detail.IsDebugBuild);
  }
  return MoveTo(*version);
}

MasterConfigData Verdict(const MasterConfig::Data& data) {
  MasterConfigHandler handler;
  handler.CheckForceUpdateAndMaintenence(data);
  return {{},
          ForceUpdateData{handler.isForceUpdateEnabled, handler.isUpdateSkippable, handler.forceUpdateInfo,
                          handler.skipUpdateInfo},
          SystemMaintenanceData{handler.isSystemMaintenanceEnabled, handler.systemMaintenanceInfo}};
}
}  // namespace

const bool MasterConfigRequest::kept = ProcessState::Keep(isRedirected);

MasterConfigRequest& MasterConfigRequest::SetFakeResponse(std::string text) {
  fakeResponse = std::move(text);
  return *this;
}

void MasterConfigRequest::Execute(Handler onResponse) const {
  const auto onAnswer = [*this, onResponse](const Response& answer) {
    ReadAnswer(fakeResponse.empty() ? answer : Response::Success(fakeResponse), onResponse);
  };
  RequestHandler().ExecuteGet(EventsKey::MasterConfig, onAnswer, true);
}

void MasterConfigRequest::ReadAnswer(const Response& answer, const Handler& onResponse) const {
  MasterConfigResponse result{answer.WithoutData()};
  if (!answer.Succeeded()) return Answer(onResponse, result);

  DebugLog("masterConfigResponse : " + MaskTokens(answer.JsonData));
  const auto document = ReadRecord<MasterConfigResponseData>(answer.JsonData);
  if (document && document->status && document->status->code != ResopnseCode::SUCCESS) {
    DebugLog(">> masterConfigResponse FAILURE <<");
    result.masterConfigData.status = document->status;
    return Answer(onResponse, result);
  }
  if (!document || !document->status || !document->data) {
    return Answer(onResponse, MasterConfigResponse{Response::Unreadable()});
  }

  const Ref<GameData> gameData = GameData::Instance();
  gameData->masterConfigData = document->data;
  result.masterConfigData.status = document->status;
  DebugLog("masterConfigResponse SUCCESS : " + TypeName(typeid(*document)));
  if (!document->data->server_environment) return Answer(onResponse, result);

  const bool moved = !isRedirected && ApplyBuildSpace(document->data->server_environment->build_space_modifier);
  DebugLog("GameDATA " + ToJson(gameData->GetZarvoData()));
  DebugLog("GameDATA " + ToJson(MaskTokens(gameData->GetGameSpecificData())));
  DebugLog("MODIFICATION isModified : " + Text::Bool(moved));
  DebugLog("MODIFICATION IsRedirected Already : " + Text::Bool(isRedirected));
  if (moved) {
    DebugLog("MODIFICATION Redirect : " + EnumName(ZarvixSetting::Instance().environment));
    isRedirected = true;
    return Execute(onResponse);
  }

  DebugLog("Proceeed masterconfig : ");
  result.masterConfigData = Verdict(*document->data);
  result.masterConfigData.status = document->status;
  gameData->baseMasterConfigData = result.masterConfigData;
  Answer(onResponse, result);
}

MasterConfigData MasterConfigRequest::OnBaseMasterConfigResponse(const std::string& str) {
  const auto document = ReadRecord<MasterConfigResponseData>(str);
  if (!document || !document->data) return {};
  DebugLog("masterConfigResponse SUCCESS : " + TypeName(typeid(*document)));
  return Verdict(*document->data);
}
}  // namespace Zarvix
