/*
 * Checks the three text forms that the CSV serializer handles, using a small registered class
 * hierarchy. The simple form has one header for rows of a single class, the complex form starts
 * each row with its class, and the third gives one object as lines of name and value. The first
 * two are checked by writing back what was read, and bad input by what survives and what is
 * logged.
 */
#include "core/csv/csv_serializer.h"
#include "support/testing.h"

using namespace CSVSerializer;

namespace CsvSample {
enum class Tier { Low, High };

struct Named {
  virtual ~Named() = default;
  std::string id;
};

struct Beast : Named {
  int hp = 1;
  std::vector<float> rates;
  Tier tier = Tier::Low;
  bool flies = false;
  int secret = 0;
};
}  // namespace CsvSample
using namespace CsvSample;

REGISTER_ENUM(Tier, Low, High);
REGISTER(Named) { CSV_FIELDS(id); }
// Base fields come first, so id leads the columns. Registering secret through FIELDS keeps it out
// of the tables.
REGISTER(Beast, Named) {
  CSV_FIELDS(hp, rates, tier, flies);
  FIELDS(secret);
}

namespace {
Beast Sample() {
  Beast beast;
  beast.id = "a,b";
  beast.hp = 5;
  beast.rates = {0.1f, 1.25f};
  beast.tier = Tier::High;
  beast.flies = true;
  return beast;
}
}  // namespace

TEST(Csv, ASimpleTableComesBackAsItWasWritten) {
  const std::string table = SerializeSimple(std::vector{Sample()});
  // The comma in the id becomes a point and list items are joined by a bar, so neither can split a
  // column.
  EXPECT_EQ(table, "id,hp,rates,tier,flies\n\na.b,5,[0.1|1.25],High,True");
  const std::vector<Beast> beasts = DeserializeSimple<Beast>(table);
  ASSERT_EQ(beasts.size(), 1u);
  EXPECT_EQ(SerializeSimple(beasts), table);
  EXPECT_EQ(SerializeSimple(std::vector<Beast>()), "id,hp,rates,tier,flies\n");
}

TEST(Csv, BadLinesAreLoggedAndSkipped) {
  const LogCapture log;
  // Two of the six rows survive: [1],+7,extra gives hp 7 and drops the surplus value, and " 2e1 ,
  // 9" is trimmed and read as a list holding 20. The other four log one line each.
  const auto beasts =
      DeserializeSimple<Beast>("rates, hp\r\n\r\n[1],+7,extra\r\n[2]\n[],3\n[4],4.5\n[1|x],5\n 2e1 , 9");
  ASSERT_EQ(beasts.size(), 2u);
  EXPECT_EQ(beasts[0].hp, 7);
  EXPECT_EQ(beasts[1].rates, std::vector{20.f});
  EXPECT_TRUE(log.Has(R"(Less fields than types on line "[2]" for CSV "CsvSample::Beast", continuing...)"));
  EXPECT_TRUE(log.Has(R"(Empty field on line "[],3" at value index 0)"));
  EXPECT_TRUE(log.Has(R"(Cannot convert "4.5" to "hp" on line "[4],4.5" at value index 1)"));
  EXPECT_EQ(log.lines.size(), 4u);

  EXPECT_TRUE(DeserializeSimple<Beast>("hp,secret\n1,2").empty());
  EXPECT_TRUE(log.Has(R"(Field "secret" doesn't have SerializeCSV attribute)"));
  EXPECT_TRUE(DeserializeSimple<Beast>("").empty());
  EXPECT_TRUE(log.Has("is empty, aborting..."));
}

TEST(Csv, AComplexTableKeepsEachRecordsClass) {
  const auto beast = std::make_shared<Beast>(Sample());
  beast->id = "wyrm";
  const std::string table = SerializeComplex<Named>({beast, std::make_shared<Beast>()});
  EXPECT_EQ(table, "CsvSample.Beast,wyrm,5,[0.1,1.25],High,True\nCsvSample.Beast,,1,[],Low,False\n");

  const LogCapture log;
  // Unlike the simple form, an empty id and an empty list are valid here, so both good rows
  // survive while these four are dropped.
  const std::string bad = "Nobody,1\nTutorialData\nCsvSample.Named,a,b\nCsvSample.Beast,a,x,[],Low,False";
  EXPECT_EQ(SerializeComplex(DeserializeComplex<Named>(table + bad)), table);
  EXPECT_EQ(log.Count("not found, maybe it's hidden"), 2);
  EXPECT_TRUE(log.Has("More/less values than fields"));
  EXPECT_TRUE(log.Has(R"(Cannot convert "x" to "int")"));
}

TEST(Csv, NamedValuesAreReadUpToTheFirstBadLine) {
  const LogCapture log;
  // Values read before the bad line are kept, and flies stays false because its line comes after
  // it.
  for (const std::string bad : {"lonely", "wings,2", "secret,2", "tier,Middling"}) {
    const Beast beast = DeserializeFieldValue<Beast>("hp,4\nrates,[1|2]\n" + bad + "\nflies,TRUE");
    EXPECT_EQ(beast.hp, 4);
    EXPECT_EQ(beast.rates.size(), 2u);
    EXPECT_FALSE(beast.flies) << bad;
  }
  EXPECT_EQ(log.Count("aborting..."), 4);
}
