/*
 * Runs an HTTP server on a loopback port so that tests can see what a client sends and choose what
 * it gets back. Get, Post and Put requests go through State::Serve, which records the request and
 * asks the current handler for a Reply under one mutex. The test's thread takes the same mutex to
 * swap the handler, release held replies or copy the record. AwaitNetwork is the other half: it
 * steps the game while the answers travel.
 */
#include "support/test_server.h"

#include <httplib.h>

#include "playtest/pilot.h"

struct TestServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    received.push_back(
        {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
    // The mutex is held during this call, so a handler that calls Answer, Release or Requests on
    // the same server would deadlock.
    const Reply reply = handler(received.back());
    // The count is copied when the wait begins, so one Release frees all replies held at that
    // moment, and a reply held later needs another. Waiting gives up the mutex, so other requests
    // can be served meanwhile.
    if (reply.hold) released.wait(lock, [this, since = releases] { return releases != since || closing; });
    response.status = reply.status;
    if (!reply.drop) return response.set_content(reply.body, "application/octet-stream");
    // Promises 1000 bytes and then fails to provide them, which breaks the body off.
    response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::condition_variable released;
  int releases = 0;
  bool closing = false;
  Handler handler = [](const Received&) { return Reply{}; };
  std::vector<Received> received;
};

bool TestServer::Received::HasHeader(const std::string& name) const {
  return std::ranges::count(headers, name, &HttpFields::value_type::first) > 0;
}

std::string TestServer::Received::Header(const std::string& name) const {
  const auto found = std::ranges::find(headers, name, &HttpFields::value_type::first);
  return found == headers.end() ? "" : found->second;
}

TestServer::TestServer() : state(std::make_unique<State>()) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    state->Serve(request, response);
  };
  state->server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
  state->port = state->server.bind_to_any_port("127.0.0.1");
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  {
    const std::lock_guard lock(state->mutex);
    state->closing = true;
  }
  // Must come before stop and join, because a reply still asleep in Serve would keep the server's
  // thread from ending.
  Release();
  state->server.stop();
  state->thread.join();
}

std::string TestServer::Url() const { return "http://127.0.0.1:" + std::to_string(state->port); }

void TestServer::Answer(Handler handler) {
  const std::lock_guard lock(state->mutex);
  state->handler = std::move(handler);
}

void TestServer::Answer(Reply reply) {
  Answer([reply](const Received&) { return reply; });
}

void TestServer::Release() {
  const std::lock_guard lock(state->mutex);
  ++state->releases;
  state->released.notify_all();
}

std::vector<TestServer::Received> TestServer::Requests() const {
  const std::lock_guard lock(state->mutex);
  return state->received;
}

bool AwaitNetwork(Pilot& game, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Real time is spent only while a request is pending; otherwise the game steps at full speed.
    if (Http::PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    game.Step();
  }
  return true;
}
