#pragma once

#include "analytics/client/zarvo_analytics_setting.h"
#include "support/test_server.h"
#include "support/testing.h"

// A form post, decoded.
using Form = OrderedMap<std::string, std::string>;

// Stands in for the analytics server. The game is told of it by `Connect`.
class AnalyticsServer : public TestServer {
 public:
  AnalyticsServer() { Answer({.body = R"({"status":200})"}); }

  void Connect(const std::string& key = "key=first") const {
    Zarvix::ZarvoAnalyticsSetting& settings = Zarvix::ZarvoAnalyticsSetting::Instance();
    settings.stagingSessionURL = Url() + "/sessionstart";
    settings.stagingEventURL = Url() + "/events";
    settings.stagingKey = key;
  }

  // In the order of their arrival, which for posts of one frame is any.
  std::vector<Form> Forms(std::string_view target) const {
    std::vector<Form> forms;
    for (const Received& request : Requests()) {
      if (request.target == target) forms.push_back(Decode(request.body));
    }
    return forms;
  }

  std::vector<Form> Events(std::string_view name) const {
    std::vector<Form> events = Forms("/events");
    std::erase_if(events, [&](const Form& form) { return form.at("event_name") != name; });
    return events;
  }

 private:
  static Form Decode(const std::string& body) {
    Form form;
    for (const std::string& field : Text::Split(body, '&')) {
      const std::vector<std::string> halves = Text::Split(field, '=');
      const std::string& escaped = halves.at(1);
      std::string& value = form[halves.at(0)];
      for (size_t i = 0; i < escaped.size(); i += escaped[i] == '%' ? 3 : 1) {
        value += escaped[i] == '%' ? static_cast<char>(std::stoi(escaped.substr(i + 1, 2), nullptr, 16)) : escaped[i];
      }
    }
    return form;
  }
};

inline void GiveConsent() { Prefs::SetInt("_Consent", 1); }

// Plays on until every post has been answered and dealt with.
inline void Settle(Pilot& game) {
  game.Step();
  EXPECT_TRUE(AwaitNetwork(game, [] { return Http::PendingCount() == 0; }));
  game.Step();
}
