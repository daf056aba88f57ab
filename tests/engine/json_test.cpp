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
