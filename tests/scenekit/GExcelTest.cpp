// Tab-separated sheets: the tab-only cut, row filling, key lookups, typed cells, and the errors of
// the data and of the caller.
#include "scenekit/GExcel.h"

#include "engine/scene/Resources.h"
#include "tests/scenekit/AssetDirFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using ::testing::ElementsAre;

// logged tells whether the parse should report a bad column count; a sheet that merely lacks rows
// is not an error.
struct ParseCase {
    const char* name;
    std::string text;
    Rows rows;
    bool logged;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// parse is static, yet the test runs inside an engine because errors are read from the engine's
// log.
class SheetParse : public EngineFixture, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(SheetParse, CutsAtTabsAndDropsTheIncompleteRow) {
    const ParseCase& c = GetParam();
    // Key column -1 asks for no keys, so the lookup table stays unset and rows can be reached by
    // index alone.
    const GExcel::ExcelSheet sheet = GExcel::parse(c.text, -1);
    EXPECT_EQ(sheet.excelDataList, c.rows);
    EXPECT_FALSE(sheet.excelDataTable.has_value());
    EXPECT_EQ(e().log().contains("GExcel: bad column count"), c.logged);
}

// The first token is the sheet's name and the second its column count; the rest is filled into
// rows of that size. "Sheet\t2\ta\tb\tc" leaves three cells for rows of two, so "c" is dropped
// without a message. In the line-break case the cells are "id", "name\r\n1" and "x\r\n", and again
// the third is left over.
INSTANTIATE_TEST_SUITE_P(
    Texts, SheetParse,
    ::testing::Values(ParseCase{"FiveTokens", "Sheet\t2\ta\tb\tc", {{"a", "b"}}, false},
                      ParseCase{"TwoFullRows", "S\t2\ta\tb\tc\td", {{"a", "b"}, {"c", "d"}}, false},
                      // A line break is not a separator: it stays inside its cell.
                      ParseCase{
                          "LineBreakStaysInCell", "S\t2\tid\tname\r\n1\tx\r\n", {{"id", "name\r\n1"}}, false},
                      ParseCase{"EmptyCellsCount", "S\t3\t\t\t", {{"", "", ""}}, false},
                      ParseCase{"HeaderOnly", "S\t4", {}, false},
                      // A count below 1 would never advance through the tokens.
                      ParseCase{"ZeroCount", "S\t0\ta\tb", {}, true},
                      ParseCase{"NegativeCount", "S\t-2\ta\tb", {}, true},
                      ParseCase{"CountNotANumber", "S\ttwo\ta\tb", {}, true},
                      ParseCase{"NoCount", "just a name", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

class GExcelTest : public AssetDirFixture {
protected:
    void SetUp() override {
        AssetDirFixture::SetUp();
        // The sheet is registered as "units", which is the name lookups use, not the "Units"
        // inside the text. Column 0 holds the keys.
        GExcel::addSheet("units",
                         std::make_shared<const std::string>("Units\t3\t"
                                                             "id\thp\tspeed\t"
                                                             "slime\t12\t1.5\t"
                                                             "bat\t-7\t-2.25e1\t"
                                                             "ghost\t\tfast\t"
                                                             "big\t3000000000\t1e60\t"
                                                             "crlf\t42\r\n\t0.5\r\n"),
                         0);
    }
};

TEST_F(GExcelTest, RowsByIndexAndByKey) {
    EXPECT_EQ(GExcel::getSheetCount(), 1);
    // The heading row counts like any other, so there are six rows, with "slime" at index 1.
    EXPECT_EQ(GExcel::getRowCount("units"), 6);
    EXPECT_EQ(GExcel::getColCount("units"), 3);
    EXPECT_THAT(*GExcel::getStrData("units", 1), ElementsAre("slime", "12", "1.5"));
    // The explicit std::string picks the overload that looks a row up by its key; an int picks the
    // row by position.
    EXPECT_THAT(*GExcel::getStrData("units", std::string("bat")), ElementsAre("bat", "-7", "-2.25e1"));
    EXPECT_EQ(GExcel::getStrData("units", std::string("bat"), 2), "-2.25e1");
    EXPECT_EQ(GExcel::getStrData("units", 3, 0), "ghost");
    // An unknown key gives no value, both for the whole row and for one cell.
    EXPECT_FALSE(GExcel::getStrData("units", std::string("dragon")).has_value());
    EXPECT_FALSE(GExcel::getStrData("units", std::string("dragon"), 0).has_value());
}

TEST_F(GExcelTest, TypedCells) {
    struct Case {
        const char* row;
        int hp;
        float speed;
        bool logged;
    };
    // Line breaks after a number are accepted, so "42\r\n" reads as 42. The "big" row fails in
    // both columns: 3000000000 is above the int limit of 2147483647, and 1e60 is above the largest
    // float, about 3.4e38.
    const Case cases[] = {
        {"slime", 12, 1.5f, false}, {"bat", -7, -22.5f, false},
        {"crlf", 42, 0.5f, false},  {"dragon", 0, 0.0f, false}, // an absent row is a null cell: 0, quietly
        {"ghost", 0, 0.0f, true},                               // empty and non-numeric cells are bad data
        {"big", 0, 0.0f, true},                                 // out of 32-bit range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The log is shared by the whole test, so the line count before each case is what ties a
        // new message to that case.
        const size_t before = e().log().lines().size();
        EXPECT_EQ(GExcel::getIntData("units", std::string(c.row), 1), c.hp);
        EXPECT_FLOAT_EQ(GExcel::getFloatData("units", std::string(c.row), 2), c.speed);
        EXPECT_EQ(e().log().lines().size() > before, c.logged);
    }
    EXPECT_EQ(GExcel::getIntData("units", 1, 1), 12);
    EXPECT_FLOAT_EQ(GExcel::getFloatData("units", 2, 2), -22.5f);
}

// Caller mistakes do not throw: they leave a message and read as absent, so an int comes back as 0
// and a count as 0.
TEST_F(GExcelTest, CallerErrorsAreLoggedAndReadAsAbsent) {
    EXPECT_FALSE(GExcel::getStrData("nope", 0).has_value());
    EXPECT_TRUE(e().log().contains("GExcel: no sheet [nope]"));
    EXPECT_EQ(GExcel::getRowCount("nope"), 0);
    EXPECT_EQ(GExcel::getColCount("nope"), 0);
    // The two indices sit just outside the valid range of 0 to 5, one on each side.
    for (int row : {-1, 6}) {
        EXPECT_FALSE(GExcel::getStrData("units", row).has_value());
        EXPECT_EQ(GExcel::getIntData("units", row, 1), 0);
    }
    EXPECT_TRUE(e().log().contains("GExcel: row 6 is outside sheet [units]"));
    EXPECT_FALSE(GExcel::getStrData("units", 1, 3).has_value());
    EXPECT_FALSE(GExcel::getStrData("units", 1, -1).has_value());
    EXPECT_TRUE(e().log().contains("GExcel: column 3 is outside the row"));
}

TEST_F(GExcelTest, DuplicateKeyKeepsTheFirstRowUnderTheKeyAndLosesNoRow) {
    // The cells form the rows a/1, b/2 and a/3. The key "a" stays with the first of them and the
    // repeat is logged, but the third row can still be read by its index.
    GExcel::addSheet("dup", std::make_shared<const std::string>("D\t2\ta\t1\tb\t2\ta\t3"), 0);
    EXPECT_EQ(GExcel::getRowCount("dup"), 3);
    EXPECT_EQ(GExcel::getIntData("dup", std::string("a"), 1), 1);
    EXPECT_EQ(GExcel::getIntData("dup", 2, 1), 3);
    EXPECT_TRUE(e().log().contains("GExcel: duplicate key [a]"));
}

TEST_F(GExcelTest, KeyColumnOutsideTheSheetGivesNoKeys) {
    // The sheet has columns 0 and 1, so key column 2 does not exist. The sheet is registered all
    // the same and keeps its row; a later lookup by key reports that there are no keys.
    GExcel::addSheet("wide", std::make_shared<const std::string>("W\t2\ta\t1"), 2);
    EXPECT_TRUE(e().log().contains("GExcel: key column 2 is outside the sheet"));
    EXPECT_EQ(GExcel::getRowCount("wide"), 1);
    EXPECT_FALSE(GExcel::getStrData("wide", std::string("a")).has_value());
    EXPECT_TRUE(e().log().contains("GExcel: sheet [wide] has no key column"));
}

TEST_F(GExcelTest, SheetFromResourceIsUnloadedAfterParsing) {
    std::filesystem::create_directories(dir / "Sheets");
    writeAsset("Sheets/items.tsv", "Items\t2\tsword\t10\tshield\t4");
    // A string_view means a resource path, given without its extension, while a shared string
    // means the text itself.
    GExcel::addSheet("items", std::string_view("Sheets/items"), 0);
    EXPECT_EQ(GExcel::getIntData("items", std::string("shield"), 1), 4);
    // The cells hold their own copy of the data, so the resource need not remain cached once
    // parsing is done.
    EXPECT_EQ(e().resources().cachedCount(), 0u);
}

TEST_F(GExcelTest, RegisteredKeyKeepsTheFirstSheetWithoutLoadingTheNewOne) {
    // The check for a registered key comes before loading: the path is missing, yet no resource
    // error appears. The ready-made text on the next line is ignored as well, so "units" keeps its
    // six rows.
    GExcel::addSheet("units", std::string_view("missing/sheet"), 0);
    GExcel::addSheet("units", std::make_shared<const std::string>("X\t1\tother"), -1);
    EXPECT_FALSE(e().log().contains("no sheet resource"));
    EXPECT_EQ(GExcel::getRowCount("units"), 6);
    EXPECT_EQ(GExcel::getSheetCount(), 1);

    // Under a new key the same path is really loaded. The failure is logged, and no sheet is
    // registered for it.
    GExcel::addSheet("other", std::string_view("missing/sheet"), 0);
    EXPECT_TRUE(e().log().contains("GExcel: no sheet resource [missing/sheet]"));
    EXPECT_EQ(GExcel::getSheetCount(), 1);
}

TEST_F(GExcelTest, RemoveClearAndANewEngineStartEmpty) {
    GExcel::addSheet("empty", std::make_shared<const std::string>("E\t3"), -1);
    EXPECT_EQ(GExcel::getSheetCount(), 2);
    // The text declares 3 columns but has no cells. The column count is taken from the rows, so it
    // is 0 here.
    EXPECT_EQ(GExcel::getColCount("empty"), 0);
    GExcel::removeSheet("units");
    EXPECT_EQ(GExcel::getSheetCount(), 1);
    GExcel::clearSheets();
    EXPECT_EQ(GExcel::getSheetCount(), 0);

    GExcel::addSheet("units", std::make_shared<const std::string>("U\t1\tx"), -1);
    // The new engine is constructed before the assignment destroys the old one, so both exist for
    // a moment. Sheets registered under the old engine must not show up in the new one.
    engine = std::make_unique<eng::Engine>(headlessConfig());
    EXPECT_EQ(GExcel::getSheetCount(), 0);
}

} // namespace
} // namespace quiz::test
