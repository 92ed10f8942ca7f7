/*
 * Fixes the rules of the JSON object and of the tab-separated tables that are turned into JSON.
 * The first tests cover typed reads, copying, writing and the refusal of bad text; the last two
 * feed table text through the parser and look at the resulting JSON or at the error with its line.
 * Reads do not throw on a wrong kind: they give a default or nothing, so the tests compare values.
 */
#include <gmock/gmock.h>

#include "framework/formats/JSONObject.h"
#include "framework/formats/TableFile.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

TEST(Json, ReadsConvertNumbersButNeverTexts) {
  const JSONObject json(
      R"({"a":2.5,"b":3.5,"c":-2.5,"real":5.0,"text":"12","int":12,"yes":true,"no":null,"big":5000000000})");
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  EXPECT_THAT((std::vector{json.GetInt("a"), json.GetInt("b"), json.GetInt("c"), json.GetInt("real")}),
              ElementsAre(2, 4, -2, 5));
  // The default covers a wrong kind, a null, an absent name and a number outside int, such as
  // 5000000000.
  for (const char* name : {"text", "yes", "no", "big", "absent"}) EXPECT_EQ(json.GetInt(name, 9999), 9999) << name;
  // Unlike GetInt, GetLong does not convert a real, even a whole one.
  EXPECT_EQ(json.GetLong("real"), 0);
  EXPECT_EQ(json.GetLong("big"), 5'000'000'000);
  EXPECT_EQ(json.GetString("int"), "12");
  EXPECT_EQ(json.GetString("real"), "5");
  // Given a default, GetString accepts only a text; without one it also writes out numbers.
  EXPECT_EQ(json.GetString("int", "default"), "default");
  EXPECT_FALSE(json.FindString("yes"));
  EXPECT_FALSE(json.GetBoolean("int"));
}

TEST(Json, ListReadsKeepOnlyItemsOfTheirKind) {
  const JSONObject json(R"({"l":[1,2.5,"3",true,null,{"x":1}],"n":5})");
  // Lists are stricter than single reads: 2.5 is not rounded into the integers, and 1 is not
  // widened into the doubles. A member that is no list gives nothing rather than an empty list.
  EXPECT_THAT(json.GetIntList("l").value(), ElementsAre(1));
  EXPECT_THAT(json.GetDoubleList("l").value(), ElementsAre(2.5));
  EXPECT_THAT(json.GetStringList("l").value(), ElementsAre("3"));
  EXPECT_EQ(json.GetBooleanList("l"), std::vector{true});
  EXPECT_FALSE(json.GetIntList("n"));
}

// A claim's saved note was once sent with the login's secret written into it, by way of a copy.
TEST(Json, ACopyThatChangesLeavesItsOriginalAsItWas) {
  const JSONObject note(R"({"request":{"code":"VROOM"},"list":[{"x":1}]})");
  // Nested objects and list items are handed out as independent values, so changing them must not
  // reach back into the note, and neither must changing a copy of the whole.
  JSONObject request = note.GetJSONObject("request").value();
  request.Set("deviceToken", "secret");
  note.GetJSONList("list").value().at(0).Set("x", 2);
  JSONObject copy = note;
  copy.Set("claim", "c1");
  copy.Remove("request");
  EXPECT_EQ(note.ToString(), R"({"request":{"code":"VROOM"},"list":[{"x":1}]})");
  EXPECT_EQ(request.ToString(), R"({"code":"VROOM","deviceToken":"secret"})");
  EXPECT_EQ(copy.ToString(), R"({"list":[{"x":1}],"claim":"c1"})");
}

TEST(Json, WritesCompactAsciiInInsertionOrder) {
  JSONObject json{{"z", 0}, {"name", "한\"\n\x7f🏁"}, {"v", 0.1f}, {"n", 100000.0}, {"day", DayOfWeek::Friday}};
  // Setting an existing name replaces its value but keeps its place, so "z" is still written
  // first.
  json.Set("z", JsonList{nullptr, false, DateTime(2026, 1, 5, 9)});
  const std::string text =
      R"({"z":[null,false,"2026-01-05 09:00:00"],"name":"\ud55c\"\n\u007f\ud83c\udfc1","v":0.1,"n":100000,"day":"Friday"})";
  EXPECT_EQ(json.ToString(), text);
  EXPECT_EQ(JSONObject(text).ToString(), text);
}

TEST(Json, AnythingButAnObjectHasNoData) {
  std::string huge = R"({"a":[0)";
  // Closed with "]}" below, this is well-formed JSON, so it is refused for its number of items
  // alone. The deep text is likewise balanced and fails by its nesting.
  for (int i = 0; i < 1'000'000; ++i) huge += ",0";
  const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string& text : std::vector<std::string>{"", "[1,2]", "<html>", R"({"a":1)", R"({"a":1e999})",
                                                          "{\"a\":\"\xff\"}", deep, huge + "]}"}) {
    EXPECT_FALSE(JSONObject(text).HasData()) << text.substr(0, 20);
  }
}

TEST(TableFile, GivesEachCellItsKind) {
  // Plain numbers lose a sign, spaces and leading zeros, but six-character codes such as 008000
  // and 12e034 stay text, since as numbers they would lose their digits. A quoted cell may contain
  // a tab; it keeps its quotes, and what follows the closing one is dropped. Known escapes are
  // decoded, while an unknown one keeps its backslash.
  const std::pair<const char*, const char*> cases[] = {
      {"5", "5"},
      {" +5 ", "5"},
      {"007", "7"},
      {"0.5", "0.5"},
      {"TRUE", "true"},
      {"", R"("")"},
      {"nan", R"("nan")"},
      {"1/2", R"("1/2")"},
      {"000000", R"("000000")"},
      {"008000", R"("008000")"},
      {"12e034", R"("12e034")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {"\"a\t\"\"b\"x", R"("\"a\t\"\"b\"")"},
      {R"(a\nb\u00e9\q\)", R"("a\nb\u00e9\\q\\")"},
  };
  for (const auto& [cell, value] : cases) {
    // Column B shows that a tab within quotes did not split the cell. The blank line after the
    // header is skipped.
    EXPECT_EQ(JSONObject::TsvToJson(std::string("A\tB\r\n\n") + cell + "\t1\r\n"),
              std::string(R"([{"A":)") + value + ",\"B\":1}]\n");
  }
}

TEST(TableFile, AMalformedFileGivesItsErrorAndLine) {
  const auto errorOf = [](std::string_view text) {
    try {
      TableFile file(text);
    } catch (const TableError& error) {
      return std::to_string(error.line) + " " + error.what();
    }
    return std::string();
  };
  EXPECT_EQ(errorOf(""), "1 Must have header line.");
  // A header with no row beneath it gives the same error as an empty file.
  EXPECT_EQ(errorOf("A\tB\n"), "1 Must have header line.");
  EXPECT_EQ(errorOf("A\tB\n1\t2\n\n\r\n"), "4 Field count must match header count.");
  EXPECT_EQ(errorOf("A\tB\n1\t2\t\n"), "2 Field count must match header count.");
}

}  // namespace
}  // namespace torqlet
