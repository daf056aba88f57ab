#pragma once

#include <functional>
#include <memory>

#include "core/save/save_system.h"

// A place away from the device that keeps a copy of the save. Any callback may be empty.
template <class T>
class ICloudSaves {
 public:
  // Gets no save when the cloud has none.
  using Loaded = std::function<void(std::shared_ptr<T>)>;
  using Finished = std::function<void(bool success)>;
  using Conflict = std::function<void(std::shared_ptr<T>, std::shared_ptr<T>, Loaded choose)>;

  virtual ~ICloudSaves() = default;

  virtual void Load(Loaded onFinished) = 0;
  virtual void Load(Conflict onConflict, Loaded onFinished) = 0;
  virtual void Save(std::shared_ptr<T> save, Finished onFinished) = 0;
  virtual void Save(std::shared_ptr<T> save, Conflict onConflict, Finished onFinished) = 0;
  virtual void Delete(Finished onFinished) = 0;
};

// The cloud of a game that has none: it keeps nothing and always succeeds.
template <class T>
class NullCloudSaves final : public ICloudSaves<T> {
 public:
  using typename ICloudSaves<T>::Loaded;
  using typename ICloudSaves<T>::Finished;
  using typename ICloudSaves<T>::Conflict;

  void Load(Loaded onFinished) override {
    if (onFinished) onFinished(nullptr);
  }
  void Load(Conflict, Loaded onFinished) override { Load(onFinished); }
  void Save(std::shared_ptr<T>, Finished onFinished) override { Succeed(onFinished); }
  void Save(std::shared_ptr<T>, Conflict, Finished onFinished) override { Succeed(onFinished); }
  void Delete(Finished onFinished) override { Succeed(onFinished); }

 private:
  static void Succeed(const Finished& onFinished) {
    if (onFinished) onFinished(true);
  }
};

// Takes the cloud's save in place of the local one when its header says that it is the newer.
template <class T, class U>
class CloudSaveSync {
 public:
  using Cloud = ICloudSaves<T>;

  CloudSaveSync(SaveSystem<T, U>& local, Cloud& cloud) : local(local), cloud(cloud) {}

  void Sync(Cloud::Finished onFinished) { cloud.Load(ReconcileThen(onFinished)); }
  void Sync(Cloud::Conflict onConflict, Cloud::Finished onFinished) {
    cloud.Load(onConflict, ReconcileThen(onFinished));
  }

 private:
  Cloud::Loaded ReconcileThen(Cloud::Finished onFinished) const {
    return [*this, onFinished](std::shared_ptr<T> cloudSave) {
      if (cloudSave) Reconcile(cloudSave);
      if (onFinished) onFinished(true);
    };
  }

  void Reconcile(const std::shared_ptr<T>& cloudSave) const {
    const int order = local.Header()->CompareTo(*cloudSave->header);
    if (order > 0) Log::Info("CloudSaveSync: We should rewrite cloud.");
    if (order >= 0) return;
    Log::Info("CloudSaveSync: We should rewrite local.");
    local.SetLoadedSave(cloudSave);
  }

  SaveSystem<T, U>& local;
  Cloud& cloud;
};
