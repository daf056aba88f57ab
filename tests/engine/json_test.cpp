#include <set>

#include "support/testing.h"

namespace {
// A number inside so many arrays, or so many objects.
std::string Nested(int depth, bool objects) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += objects ? R"({"a":)" : "[";
  text += "1";
  for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
  return text;
}
}  // namespace

TEST(Json, ReadsEveryKindOfValue) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"b":true,"n":null,"t":"\u00e9\n","l":[1,[],{}]})", R"({"b":true,"n":null,"t":"é\n","l":[1,[],{}]})"},
      {"[-3,0.5,1e2,9223372036854775807]", "[-3,0.5,100.0,9223372036854775807]"},
      // Past the largest signed whole number, the nearest real.
      {"[18446744073709551615]", "[1.8446744073709552e+19]"},
      // A key that comes twice keeps its first place and its last value.
      {R"({"a":1,"b":2,"a":{"c":3}})", R"({"a":{"c":3},"b":2})"},
      {R"({"a":1,"b":2,"c":3,"b":4,"a":5,"d":6})", R"({"a":5,"b":4,"c":3,"d":6})"},
      {R"( "text" )", R"("text")"},
  };
  for (const auto& [text, read] : cases) EXPECT_EQ(Json::Write(Json::Parse(text)), read) << text;

  const Value value = Json::Parse("[7,2.5]");
  EXPECT_EQ(value.AsList().at(0).AsInt(), 7);
  EXPECT_EQ(value.AsList().at(1).AsReal(), 2.5);
}

TEST(Json, AKeyThatComesTwiceKeepsItsFirstPlaceAndItsLastValueInAMapOfAnySize) {
  for (const int size : {2, 16, 17, 40, 1000}) {
    // The keys in order, then the first, a middle one and the last again, each with a new value.
    const std::set<int> repeated = {0, size / 2, size - 1};
    std::string text = "{";
    std::vector<std::string> keys;
    std::vector<int64_t> values;
    for (int i = 0; i < size; ++i) {
      text += fmt::format(R"("k{}":{},)", i, i);
      keys.push_back(fmt::format("k{}", i));
      values.push_back(repeated.contains(i) ? -i - 1 : i);
    }
    for (const int i : repeated) text += fmt::format(R"("k{}":{},)", i, -i - 1);
    text.back() = '}';

    // A small map after a large one is read alike.
    const Value read = Json::Parse(fmt::format(R"([{},{{"a":1,"b":2,"a":3}}])", text));
    for (const auto& [map, expectedKeys, expectedValues] :
         {std::tuple{read.AsList().at(0), keys, values}, {read.AsList().at(1), {"a", "b"}, {3, 2}}}) {
      EXPECT_EQ(map.keys, expectedKeys) << size;
      std::vector<int64_t> held;
      for (const Value& item : map.items) held.push_back(item.AsInt());
      EXPECT_EQ(held, expectedValues) << size;
    }
  }
}

TEST(Json, RefusesWhatIsNotOneDocument) {
  for (const char* text : {"", "[1,]", "{} {}", R"({"a" 1})", "[1", "tru", R"("\x")"}) {
    EXPECT_THROW(Json::Parse(text), DataError) << text;
  }
}

TEST(Json, RefusesNestingDeeperThanAHundred) {
  for (const bool objects : {false, true}) {
    EXPECT_NO_THROW(Json::Parse(Nested(100, objects))) << objects;
    for (const int depth : {101, 100'000}) {
      try {
        Json::Parse(Nested(depth, objects));
        ADD_FAILURE() << depth << " levels were read";
      } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "the JSON is nested too deeply") << depth;
      }
    }
  }
}
