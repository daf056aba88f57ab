#include "engine/engine.h"
#include "playtest/pilot.h"
#include "tables/csv_objects_container.h"

int main(int argc, char** argv) {
  const std::string_view command = argc == 3 ? argv[1] : "";
  if (command != "export" && command != "import") {
    fmt::print(stderr, "usage: tables export|import DIR\n");
    return 1;
  }
  try {
    // The engine is here to load the assets, and must keep away from the player's save.
    const TemporaryFolder data;
    const Engine engine({.dataFolder = data.path});
    CSVObjectsContainer tables;
    return (command == "export" ? tables.SaveData(argv[2]) : tables.LoadData(argv[2])) ? 0 : 1;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tables: {}\n", failure.what());
    return 1;
  }
}
