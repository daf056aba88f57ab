#pragma once

#include "service/config/master_config_records.h"

namespace Zarvix {
// Fetches the master configuration and hands over its verdict. The configuration may send this
// build to another backend, once a run; the caller then hears only what that one says.
class MasterConfigRequest {
 public:
  using Data = MasterConfig::Data;
  struct MasterConfigResponse : Response {
    MasterConfigData masterConfigData;
  };
  using Handler = std::function<void(const MasterConfigResponse&)>;

  // Read in place of the answer that arrives.
  MasterConfigRequest& SetFakeResponse(std::string text);
  void Execute(Handler onResponse) const;
  // The verdict on an answer's text, with nothing fetched or stored.
  static MasterConfigData OnBaseMasterConfigResponse(const std::string& str);

 private:
  void ReadAnswer(const Response& answer, const Handler& onResponse) const;

  static inline bool isRedirected = false;
  static const bool kept;
  std::string fakeResponse;
};
}  // namespace Zarvix
