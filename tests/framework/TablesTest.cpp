/*
 * Checks how table rows get from a file or a download into typed objects, and how single cells are
 * converted. A test writes a TSV file into the data folder, which overrides the built-in assets,
 * and loads it through PaintTable; each row then fills a PaintData through setDatas. The loaded
 * rows are static state of the table, so a later load replaces what an earlier one left.
 */
#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/Crypto.h"
#include "engine/core/DataFolder.h"
#include "framework/GameCipher.h"
#include "framework/PrefsManager.h"
#include "framework/resources/DownloadCache.h"
#include "framework/tables/Cells.h"
#include "framework/tables/Table.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PaintData : KWEntity {
  // The enum cell may be a name in other letter case, such as MONDAY, or a number; an empty one
  // throws, which ends the load.
  void setDatas(const JSONObject& data) override { day = Cells::Enum<DayOfWeek>(data, "Day"); }

  DayOfWeek day{};
};

struct PaintTable : Table<PaintTable, PaintData> {
  // Names both the file, tables/Paints.tsv, and the member that holds the rows in a downloaded
  // JSON text.
  static constexpr std::string_view tableName = "Paints";
};

class TablesTest : public testing::Test {
 protected:
  // Has to come before a load, or the file written to the data folder would not be found as an
  // asset.
  TablesTest() { Assets::Instance().AddOverride(DataFolder::Instance().Path()); }

  static void Load(std::string_view text) {
    WriteFileAtomically(DataFolder::Instance() / "tables/Paints.tsv", text);
    PaintTable::Load();
  }

 private:
  Runtime m_runtime;
};

TEST_F(TablesTest, RowsFollowTheLanguageAndSurviveAReload) {
  // Both rows have ID 1, and the lookup gives the first. The file holds two backslashes before the
  // n: reading the cell leaves one, and the remaining \n is turned into a line break by the time
  // name() returns it.
  Load("ID\tName\tName_ENG\tDay\n1\t빨강\tDeep\\\\nred\tMONDAY\n1\t\t\t2\n");
  const auto row = PaintTable::GetData(1);
  EXPECT_EQ(row->day, DayOfWeek::Monday);
  EXPECT_EQ(row->name(), "빨강");

  // Without an ID column the row gets 9999. The row fetched earlier stays usable after its table
  // is replaced, and loading a table that does not exist leaves the present rows alone.
  Load("Day\nFriday\n");
  PaintTable().LoadLocalFile("NoSuchTable");
  ASSERT_EQ(PaintTable::Datas().size(), 1u);
  EXPECT_EQ(PaintTable::Datas()[0]->id, 9999);
  PrefsManager::SetLangType(static_cast<int>(LangType::ENG));
  EXPECT_EQ(row->name(), "Deep\nred");
  // There is no Thai column, so the name is empty and does not fall back to another language.
  PrefsManager::SetLangType(static_cast<int>(LangType::THA));
  EXPECT_EQ(row->name(), "");
}

TEST_F(TablesTest, ABadCellStopsTheLoadAndTheLogSaysWhere) {
  testing::internal::CaptureStderr();
  EXPECT_THAT([] { Load("ID\tDay\n1\tMonday\n\n2\t\n3\tFriday\n"); },
              testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Input is undefined")));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Table Paints, line 4"));
  EXPECT_EQ(PaintTable::Datas().size(), 1u);
}

TEST_F(TablesTest, ADownloadedTableReplacesTheBuiltInOne) {
  const std::string json = R"({"Paints":[{"ID":7,"Day":"Friday"}]})";
  // A download is stored as Base64 of the encrypted JSON, and is used only when LoadFile is told
  // to look for it.
  DownloadCache::Write("Paints", Crypto::ToBase64(GameCipher().Encrypt(json, Aes::Type::Simple)));
  PaintTable().LoadFile("Paints", false);
  EXPECT_FALSE(PaintTable::GetData(7));
  PaintTable().LoadFile("Paints", true);
  EXPECT_TRUE(PaintTable::GetData(7));
}

TEST(Cells, ListsAndColours) {
  const JSONObject row{{"list", "1/2/x"}, {"bare", 0.5}, {"empty", ""}, {"digits", 112233}};
  // An item that is no number reads as 0 here, while StrictFloats throws on the same cell. An
  // empty cell gives one zero, an absent one gives no items.
  EXPECT_THAT(Cells::Ints(row, "list"), ElementsAre(1, 2, 0));
  EXPECT_THAT(Cells::Floats(row, "bare"), ElementsAre(0.5f));
  EXPECT_THAT(Cells::Ints(row, "empty"), ElementsAre(0));
  EXPECT_THAT(Cells::Ints(row, "absent"), ElementsAre());
  EXPECT_THROW(Cells::StrictFloats(row, "list"), std::invalid_argument);

  // The number 112233 is taken by its digits as a hex code, not by its value.
  EXPECT_EQ(Cells::Colour(row, "digits"), Color::FromHex("112233"));
  EXPECT_EQ(Util::hexToColor("#FF000080"), (Color{1, 0, 0, 128.f / 255}));
  // A seventh digit alone makes no alpha, so the colour is opaque; with eight digits, 80 hex gives
  // 128/255.
  EXPECT_EQ(Util::hexToColor("ff00008"), (Color{1, 0, 0, 1}));
  for (const char* bad : {"fff", "ff00gg", "ff  00"}) EXPECT_THROW(Util::hexToColor(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace torqlet
