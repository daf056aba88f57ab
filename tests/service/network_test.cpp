/*
 * Tests how the game decides whether it is online, how fast the connection is, and whether the
 * internet or only a login page answers. Most tests replace the network with a script that sets
 * the delay or absence of ping answers, then let game time pass and read the checker's state. The
 * probe test uses a local HTTP server, and the last test sends a real ping to the loopback
 * address.
 */
#include "engine/net/ping.h"
#include "service/network/network_verifier.h"
#include "support/test_server.h"
#include "support/testing.h"

using namespace Zarvix;

namespace {
class Connectivity : public testing::Test {
 protected:
  // The script is passed by address, so a test changes the network simply by assigning to this
  // member.
  Connectivity() { Network::SetScript(&network); }

  Network::Script network;
  TestGame game;
};
}  // namespace

TEST_F(Connectivity, OnlyAnAnswerWithinTheCapIsOnline) {
  const Ref<NetworkCheckManager> checker = NetworkCheckManager::Instance();
  std::string flips;
  checker->OnNetworkStateChange.Add([&](bool online, eInternetStatus) { flips += online ? "+" : "-"; });
  // Only changes are reported, and the first ONLINE is none. The slow answer gives "-", the next
  // two cases "+" and "-", the 99 seconds nothing new, and the last two "+" and "-".
  const std::pair<Network::Script, eInternetStatus> cases[] = {
      {{.pingSeconds = 12}, eInternetStatus::ONLINE},   {{.pingSeconds = 13.5f}, eInternetStatus::OFFLINE},
      {{.pingSeconds = 1}, eInternetStatus::ONLINE},    {{.answers = false}, eInternetStatus::OFFLINE},
      {{.pingSeconds = 99}, eInternetStatus::OFFLINE},  {{}, eInternetStatus::ONLINE},
      {{.connected = false}, eInternetStatus::OFFLINE},
  };
  for (const auto& [script, status] : cases) {
    network = script;
    checker->StartNetworkCheck();
    // Longer than the 13.5 seconds of the slowest answer that arrives, so that case is refused for
    // being late and not for being absent.
    game.Wait(14.5f);
    checker->StopNetworkCheck();
    EXPECT_EQ(checker->m_currentStatus, status) << script.pingSeconds;
  }
  EXPECT_EQ(flips, "-+-+-");
}

TEST_F(Connectivity, TheCheckerRestsFromAPauseUntilFocusReturns) {
  game.Run("scene NetworkCheck\ntap \"Start\"\nexpect \"Status: ONLINE\"");
  game.SetFocus(false);
  game.GetEngine().SetPaused(true);
  game.Wait(30);
  EXPECT_EQ(network.pingsSent, 1);
  // The return of focus sends a ping at once. After Stop, below, the same return must send none.
  game.SetFocus(true);
  EXPECT_EQ(network.pingsSent, 2);
  game.Run("tap \"Stop\"\nfocus off\nfocus on\nwait 30\nexpect \"Stoped\"");
  EXPECT_EQ(network.pingsSent, 2);
}

TEST_F(Connectivity, AnswerTimesFallIntoSpeedBands) {
  const Ref<InternetCheckManager> checker = InternetCheckManager::Instance();
  checker->Initialize("host", 10, 10);
  // A cap as long as the interval is lowered a little, from 10 to 9.9, so that it ends before the
  // interval does.
  EXPECT_FLOAT_EQ(checker->m_latencyCap, 9.9f);
  checker->Initialize("host", 8, 10);
  checker->m_timeOutInterval = 8;
  for (const auto& [seconds, band] : {std::pair{2.f, eInternetSpeed::HIGH},
                                      {4.f, eInternetSpeed::MEDIUM},
                                      {6.f, eInternetSpeed::LOW},
                                      {7.5f, eInternetSpeed::LOW}}) {
    network.pingSeconds = seconds;
    checker->StartRecursiveNetworkCheck();
    // The second start must not begin a second check: four rounds send four pings in all.
    checker->StartRecursiveNetworkCheck();
    game.Wait(8);
    EXPECT_EQ(checker->m_currentSpeed, band);
    EXPECT_TRUE(checker->IsOnline());
    checker->StopRecursiveNetworkCheck();
  }
  EXPECT_EQ(network.pingsSent, 4);
}

TEST_F(Connectivity, TheProbeTellsALoginPageFromTheInternet) {
  using Stat = NetworkVerifier::InternetStatStat;
  TestServer server;
  server.Answer(TestServer::Reply{"Please log in"});
  NetworkSetting& setting = Assets::Get<NetworkSetting>("Zarvix/NetworkSetting");
  setting.probeUrl = server.Url();
  // So large that a slow test machine cannot turn an answer into a timeout.
  setting.latencyCap = 1e6;
  EXPECT_TRUE(NetworkVerifier::IsInternetAvailable());
  // A page with text is not what the probe expects, so the internet counts as not available; an
  // empty 204 makes it available.
  EXPECT_TRUE(AwaitNetwork(game, [] { return NetworkVerifier::GetCurrentStat() == Stat::NOT_AVAILABLE; }));
  server.Answer(TestServer::Reply{.status = 204});
  EXPECT_TRUE(AwaitNetwork(game, [] { return NetworkVerifier::GetCurrentStat() == Stat::AVAILABLE; }));
}

TEST(Ping, LoopbackAnswersARealOne) {
  TestGame game;
  const Ping ping("127.0.0.1");
  ASSERT_TRUE(AwaitNetwork(game, [&] { return ping.IsDone(); }));
  // Without the right to send pings there is nothing to test, but root must get an answer.
  if (!ping.WasAnswered() && geteuid() != 0) GTEST_SKIP() << "this user may not ping";
  EXPECT_TRUE(ping.WasAnswered());
}
