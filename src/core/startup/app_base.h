#pragma once

#include "core/save/cloud_saves.h"
#include "core/save/save_file.h"
#include "core/startup/app_root.h"

namespace Zv::Core {
// The root of a game whose save is a T with a header U. From its creation on there is always a
// loaded save: the file's, or else a new one.
template <class T, class U>
class AppBase : public AppRoot {
 public:
  T& saveFile() const { return *saveSystem->LoadedSave(); }

  void OnCreate() override {
    AppRoot::OnCreate();
    if (!serializer) serializer = std::make_shared<JsonObjectSerializer>();
    if (!saveFileCompressor) saveFileCompressor = std::make_shared<NullCompressor>();
    saveSystem = std::make_unique<LocalSaveSystem<T, U>>(serializer, saveFileCompressor, SaveFileName());
    if (!saveSystem->HasValidSave()) saveSystem->SetLoadedSave(GenerateNewSave());
  }

 protected:
  virtual std::shared_ptr<T> GenerateNewSave() const = 0;
  virtual std::string SaveFileName() const { return DEFAULT_SAVE; }

  // One of the save's own lists, for an owner to change in place. It keeps the save alive.
  template <class List>
  std::shared_ptr<List> Share(List& list) const {
    return {saveSystem->LoadedSave(), &list};
  }

  // A game that wants another form of save file fills these before it is created.
  std::shared_ptr<ISerializer> serializer;
  std::shared_ptr<ICompressor> saveFileCompressor;
  std::unique_ptr<SaveSystem<T, U>> saveSystem;

 private:
  Routine SyncSaves() override {
    saveSystemCloud = std::make_unique<NullCloudSaves<T>>();
    const auto finished = std::make_shared<bool>(false);
    CloudSaveSync<T, U>(*saveSystem, *saveSystemCloud).Sync([finished](bool) { *finished = true; });
    co_await Until([finished] { return *finished; });
  }

  std::shared_ptr<ISaveFile> Preferences() const override { return saveSystem->LoadedSave(); }

  void SaveEverywhere() override {
    saveSystem->Save();
    if (saveSystemCloud) saveSystemCloud->Save(saveSystem->LoadedSave(), nullptr);
  }

  std::unique_ptr<ICloudSaves<T>> saveSystemCloud;
};
}  // namespace Zv::Core
