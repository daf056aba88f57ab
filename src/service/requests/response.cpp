/*
 * Registers the fields of the answer types, builds the ready-made results and prints results with
 * their tokens masked.
 */
#include "service/requests/response.h"

#include "service/kit.h"

REGISTER(Zarvix::Status) { FIELDS(message, code, code_str, extra_data); }
REGISTER(Zarvix::BaseResponseData) { FIELDS(status); }
REGISTER(Zarvix::Response) { FIELDS(HasError, Error, JsonData, status); }

namespace Zarvix {
Response Response::Success(std::string data) {
  // Filled by position, so HasError, Error, JsonData and status must keep their declared order.
  return {false, "", std::move(data), Status{.code = ResopnseCode::SUCCESS}};
}
Response Response::Failure(int code, const std::string& message) { return {true, message, "", Status{message, code}}; }

void ResponseHandler::SetError(bool hasError, std::string error) {
  response.HasError = hasError;
  response.Error = std::move(error);
}

void DebugLogResponse(const std::string& prefix, const Response& response) {
  // Leaves early to spare the JSON and masking work.
  if (!ZarvoLog::IsDubuggingOn) return;
  for (const std::string& text : {ToJson(response.status), response.Error, response.JsonData}) {
    DebugLog(prefix + MaskTokens(text));
  }
}
}  // namespace Zarvix
