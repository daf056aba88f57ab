#include "service/requests/api_execution_manager.h"

#include "engine/base/process_state.h"
#include "service/kit.h"
#include "service/zarvix_setting.h"

REGISTER(Zarvix::APIExecutionManager) {}

namespace {
[[maybe_unused]] const bool kKept = ProcessState::Keep(Zarvix::APIExecutionManager::OnOverrideMaxConcurrentApiCount);
}  // namespace

namespace Zarvix {
namespace {
constexpr int kFastAnswersPerSlot = 4;
}

void APIExecutionManager::Init() {
  StopAllRoutines();
  m_concurrentApiCount = ZarvixSetting::Instance().ConcurrentApiCount;
  OverrideMaxConcurrentApiCount(0);
  m_concurrentApiCountMonitor = 0;
  m_requestQueue.clear();
  m_activeRequests.assign(m_maxConcurrentApiCount, nullptr);

  OnOverrideMaxConcurrentApiCount.Clear();
  OnOverrideMaxConcurrentApiCount.Add(this, &APIExecutionManager::OverrideMaxConcurrentApiCount);
  OnRequestAdded.RemoveAll(this);
  OnRequestAdded.Add(this, &APIExecutionManager::RequestAdded);
}

void APIExecutionManager::AddRequestToQueue(std::shared_ptr<CurrentRequest> a_request, bool a_isNewRequest) {
  if (!a_isNewRequest) {
    a_request->m_completedTime = 0;
    ++a_request->m_attempt;
    a_request->m_retryDelay = ZarvixSetting::Instance().RetryDelay;
  }
  m_requestQueue.push_back(std::move(a_request));
  OnRequestAdded();
}

void APIExecutionManager::RequestAdded() {
  if (!pump.IsRunning()) pump = StartRoutine(ExecuteActiveRequests());
  ValidateConcurrentApiSlots();
}

// Never below one slot, or no request would ever be answered.
void APIExecutionManager::ValidateConcurrentApiSlots() {
  const ZarvixSetting& settings = ZarvixSetting::Instance();
  const int wanted =
      std::min(std::max(m_concurrentApiCount, settings.ConcurrentApiCount), settings.MaxConcurrentApiCount);
  m_concurrentApiCount = Clamp(wanted, 1, Count(m_activeRequests));
}

void APIExecutionManager::OverrideMaxConcurrentApiCount(int _value) {
  m_maxConcurrentApiCount = _value > 0 ? _value : std::max(ZarvixSetting::Instance().MaxConcurrentApiCount, 1);
}

Routine APIExecutionManager::ExecuteActiveRequests() {
  while (!m_requestQueue.empty()) {
    ValidateConcurrentApiSlots();
    for (int slot = 0; slot < m_concurrentApiCount && !m_requestQueue.empty(); ++slot) {
      if (m_activeRequests[slot]) continue;
      m_activeRequests[slot] = m_requestQueue.front();
      m_requestQueue.pop_front();
      m_activeRequests[slot]->m_id = slot;
      StartRoutine(ExecuteRequest(m_activeRequests[slot]));
    }
    co_await NextFrame();
  }
}

Routine APIExecutionManager::ExecuteRequest(std::shared_ptr<CurrentRequest> request) {
  if (request->m_retryDelay > 0) co_await Seconds(request->m_retryDelay);
  DebugLog("API EXEC " + request->m_url);

  const float sentAt = Time::RealNow();
  const int timeout = ZarvixSetting::Instance().TimeOut * GetTimeoutMultiplier(request->m_attempt);
  const HttpCall call = Http::Send(request->ToWebRequest(timeout));
  co_await call;
  request->m_completedTime = Time::RealNow() - sentAt;
  OnRequestCompleted(OnResponse(call.Response(), *request), request->m_id);
}

bool APIExecutionManager::OnResponse(const HttpResponse& web, CurrentRequest& request) {
  ResponseHandler& handler = request.m_responseHandler = {};
  if (web.isNetworkError) {
    RecordNetworkError(web, handler);
    return false;
  }
  if (web.isHttpError) {
    handler.SetError(true, web.error);
    handler.SetStatus(Status{web.error, ResopnseCode::NO_INTERNET});
    return false;
  }
  if (RecordEnvelope(web, handler)) return true;
  Log::Error("Catch Parcing failed");
  return false;
}

void APIExecutionManager::OnRequestCompleted(bool a_success, int a_id) {
  const std::shared_ptr<CurrentRequest> request = m_activeRequests[a_id];
  if (a_success) Finish(*request, true);
  AdaptConcurrency(a_success, request->m_completedTime);
  if (!a_success && request->m_attempt < ZarvixSetting::Instance().RetryCount) {
    AddRequestToQueue(request, false);
  } else if (!a_success) {
    Finish(*request, false);
  }
  m_activeRequests.at(a_id) = nullptr;
}

void APIExecutionManager::AdaptConcurrency(bool success, float seconds) {
  const ZarvixSetting& settings = ZarvixSetting::Instance();
  const bool fast = seconds < settings.ApiTimeThreshHold * settings.TimeOut;
  if (success && fast && ++m_concurrentApiCountMonitor >= kFastAnswersPerSlot) {
    m_concurrentApiCountMonitor = 0;
    if (m_concurrentApiCount < m_maxConcurrentApiCount) ++m_concurrentApiCount;
  } else if (!success && !fast) {
    m_concurrentApiCountMonitor = 0;
    if (m_concurrentApiCount > settings.ConcurrentApiCount) --m_concurrentApiCount;
  }
}

// A caller that throws must not keep its slot for ever.
void APIExecutionManager::Finish(const CurrentRequest& request, bool success) {
  try {
    request.InvokeResponce();
    const Status status = request.m_responseHandler.response.status.value_or(Status{});
    OnAPIExecutionStatus(success, Text::Replace(request.m_url, ZarvixSetting::ServiceUrl(), ""), request.m_url,
                         status.code, status.message);
  } catch (const std::exception& fault) {
    Faults::Report("the answer to " + request.m_url, fault);
  }
}
}  // namespace Zarvix
