#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/save/compressor.h"
#include "core/save/serializer.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/files.h"

inline const std::string DEFAULT_SAVE = "default.sav";

// Holds the one saved game, a T with a header U, and turns both into lines of text. Subclasses
// decide where the lines are kept.
template <class T, class U>
class SaveSystem {
 public:
  SaveSystem(std::shared_ptr<ISerializer> serializer, std::shared_ptr<ICompressor> compressor, std::string fileName)
      : fileName(std::move(fileName)),
        serializer(std::move(serializer)),
        compressor(compressor ? std::move(compressor) : std::make_shared<NullCompressor>()) {}
  virtual ~SaveSystem() = default;

  const std::shared_ptr<U>& Header() const { return header; }
  const std::shared_ptr<T>& LoadedSave() const { return loadedFile; }
  bool HasValidSave() const { return loadedFile != nullptr; }

  void SetLoadedSave(std::shared_ptr<T> save) {
    loadedFile = std::move(save);
    header = loadedFile->header;
    loadedFile->OnLoad();
  }

  void Save() {
    if (HasValidSave()) Save(fileName);
  }
  virtual void Delete() = 0;

 protected:
  // Both give nothing when there is nothing readable.
  virtual std::shared_ptr<U> LoadHeader() = 0;
  virtual std::shared_ptr<T> LoadFile() = 0;
  virtual void Save(const std::string& /*name*/) { loadedFile->OnSave(); }

  std::string HeaderToString(const U& record) const { return ToLine(record); }
  std::string SaveToString(const T& record) const { return ToLine(record); }
  std::shared_ptr<U> StringToHeader(const std::string& line) const { return FromLine<U>(line); }
  std::shared_ptr<T> StringToSave(const std::string& line) const { return FromLine<T>(line); }

  std::string fileName;
  std::shared_ptr<U> header;

 private:
  template <class Record>
  std::string ToLine(const Record& record) const {
    return compressor->Compress(serializer->Serialize(record, false));
  }
  template <class Record>
  std::shared_ptr<Record> FromLine(const std::string& line) const {
    return std::make_shared<Record>(serializer->Deserialize<Record>(compressor->Decompress(line)));
  }

  std::shared_ptr<ISerializer> serializer;
  std::shared_ptr<ICompressor> compressor;
  std::shared_ptr<T> loadedFile;
};

// Keeps the save in a file of two lines in the data folder: the header, then the save. The file is
// read once, on construction.
template <class T, class U>
class LocalSaveSystem final : public SaveSystem<T, U> {
 public:
  LocalSaveSystem(std::shared_ptr<ISerializer> serializer, std::shared_ptr<ICompressor> compressor,
                  std::string fileName)
      : SaveSystem<T, U>(std::move(serializer), std::move(compressor), std::move(fileName)) {
    if (!Files::Exists(File())) return;
    this->header = LoadHeader();
    if (this->header) LoadFile();
    // The next write would replace what the player may yet want to have repaired.
    if (!this->HasValidSave()) damagedInPlace = !Files::SetAside(File());
  }

  using SaveSystem<T, U>::Save;

  void Delete() override {
    std::error_code ignored;
    std::filesystem::remove(File(), ignored);
  }

 private:
  static constexpr size_t kHeaderLine = 0;
  static constexpr size_t kSaveLine = 1;

  std::shared_ptr<U> LoadHeader() override {
    try {
      return this->StringToHeader(ReadLine(kHeaderLine));
    } catch (const std::exception& failure) {
      Log::Error("SaveSystem error: Could not load SaveFileHeader: {}.\n{}", File().string(), failure.what());
      return nullptr;
    }
  }

  std::shared_ptr<T> LoadFile() override {
    try {
      const std::shared_ptr<T> save = this->StringToSave(ReadLine(kSaveLine));
      save->header = this->header;
      this->SetLoadedSave(save);
      return save;
    } catch (const std::exception& failure) {
      Log::Error("FileSaveSystem error: Could not load SaveFile: {}.\n{}", File().string(), failure.what());
      return nullptr;
    }
  }

  void Save(const std::string& name) override {
    if (!SetAsideTheDamagedFile()) {
      return Log::Error("SaveSystem error: Did not write over the damaged {}, which could not be set aside.",
                        File().string());
    }
    SaveSystem<T, U>::Save(name);
    const T& save = *this->LoadedSave();
    Files::WriteAtomically(File(), this->HeaderToString(*save.header) + '\n' + this->SaveToString(save) + '\n');
  }

  // Whether no damaged file is left where the save goes, trying again to set aside the one that was.
  bool SetAsideTheDamagedFile() {
    if (damagedInPlace) damagedInPlace = Files::Exists(File()) && !Files::SetAside(File());
    return !damagedInPlace;
  }

  std::string ReadLine(size_t index) const {
    const std::optional<std::string> content = Files::Read(File());
    if (!content) throw DataError("the file cannot be opened");
    const std::vector<std::string> lines = Text::Split(*content, '\n');
    if (index >= lines.size()) throw DataError("the line is missing");
    return lines[index];
  }

  std::filesystem::path File() const { return path / this->fileName; }

  std::filesystem::path path = Files::DataFolder();
  // The unreadable file that was found at the start could not be set aside yet.
  bool damagedInPlace = false;
};
