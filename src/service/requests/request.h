#pragma once

#include "service/requests/current_request.h"

namespace Zarvix {
// Sends once, past the executor's queue, and only when the internet seems to be there. The caller
// starts the routine.
namespace Request {
Routine ExecuteGetRequest(std::string url, HttpFields headers, ResponseCallback onResponse);
Routine ExecutePutRequest(std::string url, HttpFields headers, std::string body, ResponseCallback onResponse);
Routine ExecutePostRequest(std::string url, HttpFields headers, std::string body, ResponseCallback onResponse);
}  // namespace Request
}  // namespace Zarvix
