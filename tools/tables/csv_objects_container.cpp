/*
 * Carries the game's balancing data between the loaded assets and CSV tables. On the way out,
 * lists gathered from the assets are written one table after another. On the way in, rows are
 * matched to assets by identifier and applied to them in memory, and the fields that differ
 * afterwards go through a DataEditor into the content files. Rows name bosses and nodes by text,
 * which is looked up among the existing assets before anything is set.
 */
#include "tables/csv_objects_container.h"

#include <map>

#include "abilities/active/active_ability.h"
#include "abilities/passive/ability.h"
#include "battle/match/match_config.h"
#include "campaign/model/campaigns_container.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/csv/csv_serializer.h"
#include "engine/engine.h"
#include "tables/data_editor.h"

namespace fs = std::filesystem;

namespace {
// Columns that only name what other fields refer to; loading fills them in.
const std::vector<std::string> kMirrors = {"finalBossID", "miniBossesID", "nodesNames"};

template <class T>
void AddOnce(std::vector<T*>& list, T* asset) {
  if (asset && !Contains(list, asset)) list.push_back(asset);
}

template <class Records>
bool Export(const fs::path& file, const Records& records) {
  return Files::WriteAtomically(file, CSVSerializer::SerializeSimple(records));
}

// A column that the table leaves out must not wipe the asset's value.
void FillAbsentColumns(const TypeInfo& type, void* row, const Value& asset, std::string_view table) {
  // Blank lines above the header would otherwise be taken for it.
  table = Text::Trim(table);
  const std::vector<std::string> header =
      CSVSerializer::SplitCSVLineIgnoring(table.substr(0, table.find('\n')), "[]", false);
  ReadContext context;
  for (const TypeInfo::BoundField& column : CSVSerializer::GetAllFields(type, row)) {
    const std::string name = column.info->name;
    // The whole row is applied later, so a missing column is filled with what the asset has now.
    // Without a nodesNames column, for example, the row gets the chapter's present names and leads
    // back to the same nodes.
    if (!Contains(header, name)) column.info->read(column.address, asset[name], context);
  }
}

void WriteChanges(DataEditor& editor, const std::string& assetPath, const Value& before, const Value& after) {
  for (const std::string& field : after.keys) {
    // Values are compared as they would be written, so a field that comes out the same leaves its
    // file alone.
    if (Contains(kMirrors, field) || Json::Write(before[field]) == Json::Write(after[field])) continue;
    editor.Change(assetPath, field, before[field], after[field]);
  }
}

// Applies each row to the asset with its identifier, and returns the rows. The files change only once the whole
// table has gone in.
template <class T, class Apply>
std::vector<T> Import(const fs::path& file, const std::vector<T*>& assets, std::string T::* id, Apply apply) {
  const std::optional<std::string> table = Files::Read(file);
  if (!table) throw DataError(file.string() + " cannot be read");
  std::vector<T> rows = CSVSerializer::DeserializeSimple<T>(*table);
  std::map<std::string, T*> rowsById;
  for (T& row : rows) {
    // The map points into the rows, so the vector must not grow from here on. A second row for an
    // identifier is refused, as it would be unclear which one counts.
    if (!rowsById.emplace(row.*id, &row).second)
      throw DataError(fmt::format("{} has two rows for '{}'", file.string(), row.*id));
  }

  const TypeInfo& type = TypeInfo::Of(typeid(T));
  DataEditor editor;
  // The assets lead, not the rows: an asset without a row stays as it is, and a row without an
  // asset is not applied, though it is still returned.
  for (T* asset : assets) {
    const auto row = rowsById.find(asset->*id);
    if (row == rowsById.end()) continue;
    // Must be taken before the row is applied. It fills the absent columns and is what the changes
    // are measured against.
    const Value before = type.Write(asset);
    FillAbsentColumns(type, row->second, before, *table);
    // invoke takes both the member functions, such as SetData, and the bound Apply functions.
    std::invoke(apply, *asset, *row->second);
    WriteChanges(editor, asset->assetPath, before, type.Write(asset));
  }
  // An error in any row leaves the function before this, with no file written for this table.
  // Assets already applied keep their new values in memory.
  editor.Save();
  return rows;
}
}  // namespace

CSVObjectsContainer::CSVObjectsContainer()
    : inventory(&Assets::Get<UnitsInventory>("units_inventory")),
      campaignsContainer(&Assets::Get<CampaignsContainer>("campaigns")),
      matchConfigContainer(&Assets::Get<MatchConfigContainer>("match_configs/by_arena")),
      abilities(Assets::All<Ability>()) {
  // Each unit is listed in the inventory's order, while an ability that several units share is
  // listed once and a missing one is skipped.
  for (const UnitItemData* type : inventory->items) {
    units.push_back(type->unitData);
    AddOnce(activeAbilities, type->unitData->activeAbility);
  }
}

std::vector<MatchConfig*> CSVObjectsContainer::MatchConfigs() const {
  // This is a copy, so adding the nodes' configurations does not change the container. One that is
  // used twice appears once, and so gets one row.
  std::vector<MatchConfig*> configs = matchConfigContainer->matchConfigs;
  for (const Campaign_Node* node : campaignsContainer->nodes) AddOnce(configs, node->matchConfig);
  return configs;
}

bool CSVObjectsContainer::SaveData(const fs::path& directory) {
  // These members outlive the call, and a second save would otherwise write each row twice.
  attributes.clear();
  stats.clear();
  for (const UnitItemData* type : inventory->items) {
    attributes.insert(attributes.end(), type->attributes.begin(), type->attributes.end());
    stats.push_back(type->stats);
  }
  // The chain stops at the first table that fails; those before it have been written by then.
  return Export(directory / "Units.csv", units) && Export(directory / "Attributes.csv", attributes) &&
         Export(directory / "BaseStats.csv", stats) && Export(directory / "Abilities.csv", abilities) &&
         Export(directory / "ActiveAbilities.csv", activeAbilities) &&
         Export(directory / "Dragons.csv", inventory->items) &&
         Export(directory / "Chapters.csv", campaignsContainer->campaigns) &&
         Export(directory / "Nodes.csv", campaignsContainer->nodes) &&
         Export(directory / "CampaignBosses.csv", campaignsContainer->bosses) &&
         Export(directory / "MatchConfigs.csv", MatchConfigs());
}

bool CSVObjectsContainer::LoadData(const fs::path& directory) {
  const CampaignsContainer& campaign = *campaignsContainer;
  try {
    Import(directory / "ActiveAbilities.csv", activeAbilities, &ActiveAbility::id, &ActiveAbility::SetData);
    // The member is assigned only after the import has returned, so a table that fails leaves the
    // earlier rows in place.
    campaignBosses =
        Import(directory / "CampaignBosses.csv", campaign.bosses, &OpponentBoss::id, &OpponentBoss::SetData);
    // Binding this leaves a callable that takes the asset and its row, as Import expects.
    campaignNodes = Import(directory / "Nodes.csv", campaign.nodes, &Campaign_Node::nodeName,
                           std::bind_front(&CSVObjectsContainer::ApplyNode, this));
    campaignChapters = Import(directory / "Chapters.csv", campaign.campaigns, &Campaign_Config::campaignName,
                              std::bind_front(&CSVObjectsContainer::ApplyChapter, this));
    Import(directory / "MatchConfigs.csv", MatchConfigs(), &MatchConfig::id, &MatchConfig::SetData);
    return true;
  } catch (const DataError& error) {
    Log::Error("The import has stopped: {}", error.what());
    return false;
  }
}

void CSVObjectsContainer::ApplyNode(Campaign_Node& node, const Campaign_Node& row) const {
  const auto findBoss = [&](const std::string& id) {
    const auto boss = std::ranges::find(campaignsContainer->bosses, id, &OpponentBoss::id);
    if (boss == campaignsContainer->bosses.end())
      throw DataError(fmt::format("'{}' names the boss '{}', which does not exist", row.nodeName, id));
    return *boss;
  };
  std::vector<OpponentBoss*> miniBosses;
  for (const std::string& id : row.miniBossesID) miniBosses.push_back(findBoss(id));
  // All the names are looked up before SetBosses runs, so an unknown boss leaves the node as it
  // was. The references set here are what reaches the file, as WriteChanges passes over the
  // columns with the names.
  node.SetBosses(findBoss(row.finalBossID), std::move(miniBosses));
  node.SetData(row);
}

void CSVObjectsContainer::ApplyChapter(Campaign_Config& chapter, const Campaign_Config& row) const {
  std::vector<Campaign_Node*> nodes;
  for (const std::string& name : row.nodesNames) {
    nodes.push_back(campaignsContainer->NodesDictionary().GetOr(name, nullptr));
    if (!nodes.back())
      throw DataError(fmt::format("'{}' names the node '{}', which does not exist", row.campaignName, name));
  }
  // The index is used as a subscript below. This check and the one for the nodes stand before the
  // first setter, so a row that is refused changes nothing in the chapter.
  if (!HasIndex(campaignsContainer->backgrounds, row.arenaIndex))
    throw DataError(fmt::format("'{}' names arena {}, which has no background", row.campaignName, row.arenaIndex));
  chapter.SetChapterData(row);
  chapter.SetChapterNodes(std::move(nodes));
  chapter.SetChapterBackground(campaignsContainer->backgrounds[row.arenaIndex]);
}
