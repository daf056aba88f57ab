#pragma once

#include "service/requests/current_request.h"

namespace Zarvix {
// Gives a path under the service URL the kit's headers and queues it. A custom header that repeats
// a standard one makes the call throw, and nothing is sent.
class RequestHandler {
 public:
  void SetCustomHeader(HttpFields headers) { customHeaders = std::move(headers); }
  void SetCustomURL(std::string url) { customURL = std::move(url); }

  void ExecuteGet(const std::string& eventName, ResponseCallback onResponse, bool isWithAutherizationKey) const;
  void ExecutePost(const std::string& eventName, std::string bodyJSON, ResponseCallback onResponse,
                   bool isUnAutherized) const;
  void ExecutePut(const std::string& eventName, std::string bodyJSON, ResponseCallback onResponse) const;
  void ExecuteByUserId(const std::string& eventName, ResponseCallback onResponse) const;
  // A GET of any URL, with no headers at all.
  void ExecutePublicRequest(std::string url, ResponseCallback onResponse) const;

 private:
  std::string GetUrl(const std::string& eventName) const;

  std::string customURL;
  HttpFields customHeaders;
};

// A GET of an absolute URL that needs no sign-in.
class PublicEventRequest {
 public:
  PublicEventRequest& SetURL(std::string newUrl);
  void Execute(ResponseCallback onResponse, int retryCount = 0) const;

 private:
  std::string url;
};
}  // namespace Zarvix
