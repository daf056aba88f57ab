#pragma once

#include <functional>
#include <string>
#include <vector>

// A service that knows who the player is.
class IPlatform {
 public:
  using Finished = std::function<void(bool success)>;

  virtual ~IPlatform() = default;

  virtual bool IsAuthenticated() const = 0;
  virtual std::string Id() const = 0;
  virtual void Authenticate(Finished onFinished) = 0;
};

// One that also knows the player's friends.
class ISocialPlatform : public IPlatform {
 public:
  struct UserProfile {
    std::string id;
    std::string userName;
  };

  virtual std::string Username() const = 0;
  virtual const std::vector<UserProfile>& Friends() const = 0;
  virtual void LoadFriends(Finished onFinished) = 0;
};

// The device itself, on which the player is always signed in, and alone.
class LocalPlatform : public ISocialPlatform {
 public:
  bool IsAuthenticated() const override { return true; }
  std::string Id() const override { return "LOCAL_ID"; }
  std::string Username() const override { return "LOCAL"; }
  const std::vector<UserProfile>& Friends() const override { return kNoFriends; }

  void Authenticate(Finished onFinished) override {
    if (onFinished) onFinished(true);
  }
  void LoadFriends(Finished onFinished) override {
    if (onFinished) onFinished(true);
  }

 private:
  static inline const std::vector<UserProfile> kNoFriends;
};
