#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Zarvix {
namespace ResopnseCode {
inline constexpr int SUCCESS = 200;
// The server's own.
inline constexpr int ERR_USER_EXISTS = 1100010;
inline constexpr int ERR_LOGIN_SESSION_EXPIRED = 1000010;
inline constexpr int ERR_NO_PROFILE = 1100001;
inline constexpr int API_ALREADY_IN_PROGRESS = 2000000;
// Made on the device.
inline constexpr int TIME_OUT = 7860000;
inline constexpr int NO_INTERNET = 7860001;
inline constexpr int BAD_REQUEST = 7860002;
inline constexpr int NO_DATA_FOUND = 7860003;
}  // namespace ResopnseCode

struct Status {
  std::string message;
  int code = 0;
  std::string code_str;
  std::string extra_data;
};

// The envelope of every answer of the backend. A request's own record adds `data`.
struct BaseResponseData {
  std::optional<Status> status;
};

// What every request of the kit hands its caller, once. An error that the server reports inside the
// envelope shows only in the status.
struct Response {
  static Response Success(std::string data = "");
  // A failure found on the device, with the message as error text too.
  static Response Failure(int code, const std::string& message);
  static Response BadRequest(const std::string& message) { return Failure(ResopnseCode::BAD_REQUEST, message); }
  // For an answer that calls itself a success but lacks what was asked for.
  static Response Unreadable() { return Failure(ResopnseCode::NO_DATA_FOUND, "The answer could not be read."); }

  // 0 when there is no status.
  int Code() const { return status ? status->code : 0; }
  bool Succeeded() const { return Code() == ResopnseCode::SUCCESS; }
  Response WithoutData() const { return {HasError, Error, "", status}; }

  bool HasError = false;
  std::string Error;
  std::string JsonData;
  std::optional<Status> status;
};

// May be empty wherever it is taken.
using ResponseCallback = std::function<void(const Response&)>;

template <class Callback, class Result>
void Answer(const Callback& callback, const Result& result) {
  if (callback) callback(result);
}

// Gathers the result of one send.
class ResponseHandler {
 public:
  void SetError(bool hasError, std::string error);
  void SetData(std::string data) { response.JsonData = std::move(data); }
  void SetStatus(std::optional<Status> status) { response.status = std::move(status); }

  Response response;
};

// The debug lines that show a whole result.
void DebugLogResponse(const std::string& prefix, const Response& response);
}  // namespace Zarvix
