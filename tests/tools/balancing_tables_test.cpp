/*
 * Checks that game data survives the way out to CSV tables and back, and that edits in the tables
 * reach the game. A test exports, changes the text of some tables, imports, and then looks at the
 * loaded assets or compares files. These steps run in forked processes, so what passes from one to
 * the next is only the files in the content and tables folders. The last test works on DataEditor
 * directly and compares the YAML it writes.
 */
#include <map>

#include "abilities/active/active_ability.h"
#include "battle/match/match_config.h"
#include "campaign/model/campaigns_container.h"
#include "engine/assets/content.h"
#include "support/testing.h"
#include "tables/csv_objects_container.h"
#include "tables/data_editor.h"

namespace fs = std::filesystem;

namespace {
// Works on a copy of the game's data, which hides the original.
class BalancingTables : public testing::Test {
 protected:
  BalancingTables() { fs::copy(RepositoryPath("content/data"), content.path / "data", fs::copy_options::recursive); }

  // Each run loads the files anew.
  void InGame(const std::function<void()>& body) {
    InSeparateRun([&] {
      // Not used by name, but it has to live as long as the body, which reads the content it
      // loads.
      const Pilot game({.extraContent = {content.path}});
      body();
    });
  }
  void Export() {
    InGame([&] { EXPECT_TRUE(CSVObjectsContainer().SaveData(tables.path)); });
  }
  // With no text given, the import must log neither "continuing" nor "aborting"; otherwise the
  // text must appear in the log. The checks stand inside the run because the log is lost with the
  // child process.
  void Import(bool completes = true, const std::string& logged = "") {
    InGame([&] {
      const LogCapture log;
      EXPECT_EQ(CSVObjectsContainer().LoadData(tables.path), completes);
      EXPECT_TRUE(logged.empty() ? !log.Has("continuing") && !log.Has("aborting") : log.Has(logged))
          << Text::Join(log.lines, "\n");
    });
  }

  std::string Table(const std::string& name) const { return Files::Read(tables.path / name).value_or(""); }
  void SetTable(const std::string& name, const std::string& text) { Files::WriteAtomically(tables.path / name, text); }

  // Splits at bare commas, so it suits only tables whose cells contain none; lists are written as
  // [a|b]. The row is found by its first column, and the comma after the id keeps "Chapter 1 -
  // Level 1" from matching "Chapter 1 - Level 10". A missing id fails the test but returns only
  // from here, so the caller goes on.
  void SetCell(const std::string& table, const std::string& id, const std::string& column, const std::string& text) {
    std::vector<std::string> lines = Text::Split(Table(table), '\n');
    const auto line = std::ranges::find_if(lines, [&](const std::string& l) { return l.starts_with(id + ','); });
    ASSERT_NE(line, lines.end()) << id;
    std::vector<std::string> cells = Text::Split(*line, ',');
    cells.at(IndexOf(Text::Split(lines.front(), ','), column)) = text;
    *line = Text::Join(cells, ",");
    SetTable(table, Text::Join(lines, "\n"));
  }

  // Maps paths relative to the folder to file contents, so two trees compare equal wherever they
  // lie and in whatever order the disk lists them. Empty folders don't count.
  static std::map<fs::path, std::string> Texts(const fs::path& folder) {
    std::map<fs::path, std::string> texts;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) texts[entry.path().lexically_relative(folder)] = *Files::Read(entry.path());
    }
    return texts;
  }
  bool ContentIsUntouched() const { return Texts(content.path / "data") == Texts(RepositoryPath("content/data")); }

  TemporaryFolder content;
  TemporaryFolder tables;
};

TEST_F(BalancingTables, ExportThenImportReadsEveryRowAndChangesNothing) {
  Export();
  EXPECT_EQ(Texts(tables.path).size(), 10u);
  EXPECT_TRUE(Table("BaseStats.csv")
                  .starts_with("name,health,attack,defense,fireRate,critChance,critMultiplier,A,B,C\n\nCinder,"));
  // An import without edits must leave the files the same to the byte, comments and layout
  // included.
  Import();
  EXPECT_TRUE(ContentIsUntouched());
}

TEST_F(BalancingTables, EditedCellsChangeTheGameAndNoOtherCell) {
  Export();
  SetCell("ActiveAbilities.csv", "meteor", "damageMultiplier", "[7|8]");
  SetCell("ActiveAbilities.csv", "meteor", "triggerValueMultiplier", "0.125");
  // Another boss starts from this one.
  SetCell("CampaignBosses.csv", "deathcap", "maxHealth", "4321");
  SetCell("Nodes.csv", "Chapter 1 - Level 4", "miniBossesID", "[crypt_viper|count_daze]");
  SetCell("Nodes.csv", "Chapter 1 - Level 4", "finalBossID", "pyre_lord");
  SetCell("Chapters.csv", "Chapter2", "nodesNames", "[Chapter 2 - Level 2|Chapter 1 - Level 1]");
  SetCell("Chapters.csv", "Chapter2", "arenaIndex", "0");
  SetCell("MatchConfigs.csv", "pvp_arena1", "boosterFillType", "Merging");
  SetCell("MatchConfigs.csv", "chapter2_node9", "wipeOnBossSpawn", "False");
  // Taken before the import. The export at the end must give these same tables, which shows both
  // that the edits were stored and that no other cell moved with them, such as a boss built on
  // deathcap.
  const auto edited = Texts(tables.path);
  Import();

  InGame([] {
    // 0.125 is exact in binary, so comparing for equality is sound.
    EXPECT_EQ(Assets::Get<ActiveAbility>("abilities/cinder/active").triggerValueMultiplier, 0.125f);
    // The table's Level 4 is node3 here, because the asset names count from 0.
    const Campaign_Node& node = Assets::Get<Campaign_Node>("campaign/chapter1/node3");
    EXPECT_EQ(node.finalBoss->id, "pyre_lord");
    ASSERT_EQ(node.miniBosses.size(), 2u);
    EXPECT_EQ(node.miniBosses[0]->id, "crypt_viper");
    const CampaignsContainer& campaign = Assets::Get<CampaignsContainer>("campaigns");
    // The names become nodes in the order of the cell: Level 2 of chapter 2 has index 11, and
    // Level 1 of chapter 1 has index 0.
    EXPECT_EQ(campaign.campaigns[1]->nodes, (std::vector{campaign.nodes[11], campaign.nodes[0]}));
    EXPECT_EQ(campaign.campaigns[1]->background, campaign.backgrounds[0]);
    EXPECT_FALSE(campaign.nodes.back()->matchConfig->wipeOnBossSpawn);
  });
  Export();
  EXPECT_EQ(Texts(tables.path), edited);
}

TEST_F(BalancingTables, BadLinesAreSkippedAndAbsentRowsAndColumnsKeepTheirValues) {
  Export();
  SetCell("MatchConfigs.csv", "pvp_arena2", "baseBossHealth", "77");
  const std::string expected = Table("MatchConfigs.csv");
  // Only the 77 for pvp_arena2 may take effect. "lots" is no number, the row "5" is too short to
  // have an id, the cell for pvp_arena1 is empty, and "nobody" matches no row. The columns are
  // also swapped and the lines end in \r\n. The next export must therefore equal the table saved
  // above, which differs from the game's data by that 77 alone.
  SetTable("MatchConfigs.csv", "baseBossHealth,id\r\nlots,pvp_arena0\r\n5\r\n,pvp_arena1\r\n77,pvp_arena2\r\n9,nobody");
  Import(true, "Cannot convert \"lots\"");
  Export();
  EXPECT_EQ(Table("MatchConfigs.csv"), expected);
}

TEST_F(BalancingTables, BadTablesAreLoggedAndTouchNoFile) {
  // The flag is what LoadData returns: an unknown column, an empty table or a bad number lets the
  // import finish, while duplicate rows and names that lead nowhere stop it. Good cells beside the
  // bad ones must not be written either: deathcap's 1 is dropped with the unknown column, and
  // Level 1's valid list is dropped because Level 2 names 'x'.
  const struct {
    const char* table;
    const char* text;
    bool completes;
    const char* logged;
  } cases[] = {
      {"CampaignBosses.csv", "id,maxHealth,colour\ndeathcap,1,red", true, "doesn't have SerializeCSV"},
      {"CampaignBosses.csv", "", true, "is empty"},
      {"CampaignBosses.csv", "id,maxHealth\ndeathcap,99999999999", true, "Cannot convert"},
      {"MatchConfigs.csv", "id,minibossTimer\npvp_arena0,NaN\npvp_arena1,inf\npvp_arena2,1e99", true, "Cannot convert"},
      {"CampaignBosses.csv", "id,maxHealth\ndeathcap,1\ndeathcap,2", false, "two rows for 'deathcap'"},
      {"Nodes.csv", "nodeName,miniBossesID\nChapter 1 - Level 1,[count_daze]\nChapter 1 - Level 2,[x]", false, "'x'"},
      {"Chapters.csv", "campaignName,nodesNames\nChapter1,[Nowhere]", false, "'Nowhere'"},
      {"Chapters.csv", "campaignName,arenaIndex\nChapter1,40", false, "no background"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.text);
    // Writes whole tables again, or the bad table of the case before would spoil this one.
    Export();
    SetTable(bad.table, bad.text);
    Import(bad.completes, bad.logged);
    EXPECT_TRUE(ContentIsUntouched());
  }
}

TEST_F(BalancingTables, AMissingTableStopsTheImportAfterTheEarlierOnes) {
  Export();
  SetCell("CampaignBosses.csv", "count_daze", "maxHealth", "1");
  SetCell("MatchConfigs.csv", "pvp_arena0", "playerHealth", "1");
  fs::remove(tables.path / "Nodes.csv");
  Import(false, "Nodes.csv cannot be read");
  InGame([] {
    // The bosses are stored before Nodes.csv is missed, so the 1 arrives. The match configs would
    // come after it, so arena0 keeps its 3.
    EXPECT_EQ(Assets::Get<OpponentBoss>("campaign/bosses/count_daze").maxHealth, 1);
    EXPECT_EQ(Assets::Get<MatchConfig>("match_configs/arena0").playerHealth, 3);
  });
}

TEST_F(BalancingTables, TheEditorKeepsCommentsAndLayoutAndRefusesWhatItCannotEdit) {
  const fs::path file = content.path / "data/sample.yaml";
  Files::WriteAtomically(file, R"(# Heading.
first:
  class: Thing
  size: "5"  # Why five.
  parts:
    - 1
    - 2  # The last.

# About the heir.
heir: {name: Zoë, use: ./first, list: [1,
                                       2]}
twins: {class: Thing, left: &both 3, right: *both}
)");
  Content::SetFolders({content.path});
  DataEditor editor;
  editor.Change("sample/first", "size", 5, 0.1f);
  // The old value is passed with the new one because heir takes its values from first. To keep
  // heir as it was, the editor writes the old size 5, the old parts [1, 2] and the old flag false
  // into it, as the expected text shows.
  editor.Change("sample/first", "parts", Value::List({1, 2}), Value::List({3, 4, 5}));
  // The reference is given by its full name but written as ./first, since it points into the same
  // file.
  editor.Change("sample/heir", "list", {}, Value::List({"sample/first"}));
  editor.Change("sample/first", "flag", false, true);
  // The value is the alias *both, shared with left, so it cannot be changed alone. The refusal
  // leaves the line as it was.
  EXPECT_THROW(editor.Change("sample/twins", "right", 3, 4), DataError);
  editor.Save();
  EXPECT_EQ(Files::Read(file), R"(# Heading.
first:
  class: Thing
  size: 0.1  # Why five.
  parts:
    - 3
    - 4
    - 5  # The last.
  flag: true

# About the heir.
heir: {name: Zoë, use: ./first, list: [./first], size: 5, parts: [1, 2], flag: false}
twins: {class: Thing, left: &both 3, right: *both}
)");
}
}  // namespace
