/*
 * Feeds the table loader short texts and checks what can be read back. A table is a header line
 * and rows ended by CR LF, with the row key in the first column. A good text is read through
 * GetProperty, where a missing cell gives empty text and a log line; a malformed one raises a
 * DataError and leaves the table as it was. The typed readers sit on top and raise a DataError for
 * a cell they cannot parse. The format and error cases are lists of structs run through
 * parameterised tests.
 */
#include "data/IData.h"

#include <gtest/gtest.h>

#include <ostream>

#include "data/DataError.h"
#include "support/EngineFixture.h"

namespace {
// Exposes the typed readers for the loader's own tests.
class Table : public IData {
public:
    using IData::ReadFloat;
    using IData::ReadInt;
    using IData::ReadIntList;
};

// One text to load and one cell to look up in it; rows is the number of rows that must remain
// after blank ones are dropped. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores, as GoogleTest demands.
struct LoadCase {
    const char* name;
    const char* text;
    int rows;
    const char* column;
    const char* id;
    const char* expected;
};
// A readable case name in test listings (and stable ctest names).
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

using LoaderLog = EngineFixture;

class LoaderTest : public EngineFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoaderTest, RowsAndCells) {
    const LoadCase& c = GetParam();
    Table t;
    t.InitDataFromText("Data/Fixture", c.text);
    EXPECT_EQ(t.GetDataRow(), c.rows);
    EXPECT_EQ(t.GetProperty(c.column, std::string_view(c.id)), c.expected);
    // Needed for EmptyCellKept: a missing cell also reads as empty text, and only the log line
    // tells the two apart.
    EXPECT_FALSE(LogContains("is missing"));
}

// Rows that are blank or hold only empty cells are not counted, so the ",," row leaves a count of
// 1. The key is trimmed ("  3  " is found as "3"), but values and header names keep their spaces,
// so " Name" must be asked for with its space. Cells beyond the header's width are dropped.
INSTANTIATE_TEST_SUITE_P(
    Format, LoaderTest,
    ::testing::Values(
        LoadCase{"CrLf", "ID,Name,Count\r\n1,a,5\r\n2,b,7\r\n", 2, "Count", "2", "7"},
        LoadCase{"NoFinalLineEnd", "ID,Name,Count\r\n1,a,5\r\n2,b,7", 2, "Count", "2", "7"},
        LoadCase{"BlankRowBetween", "ID,Name,Count\r\n1,a,5\r\n\r\n2,b,7\r\n", 2, "Name", "2", "b"},
        LoadCase{"BlankRowFirst", "ID,Name,Count\r\n\r\n1,a,5\r\n", 1, "Count", "1", "5"},
        LoadCase{"RowOfEmptyCells", "ID,Name,Count\r\n1,a,5\r\n,,\r\n", 1, "Name", "1", "a"},
        LoadCase{"KeyTrimmed", "ID,Name,Count\r\n  3  ,c,9\r\n", 1, "Count", "3", "9"},
        LoadCase{"ValueKeepsSpaces", "ID,Name,Count\r\n1, spaced ,5\r\n", 1, "Name", "1", " spaced "},
        LoadCase{"HeaderNotTrimmed", "ID, Name,Count\r\n1,a,5\r\n", 1, " Name", "1", "a"},
        LoadCase{"ExtraCellsIgnored", "ID,Name\r\n1,a,surplus,more\r\n", 1, "Name", "1", "a"},
        LoadCase{"LoneLineFeedRows", "ID,Name\r\n1,a\r\n\n\r\n2,b\r\n", 2, "Name", "2", "b"},
        LoadCase{"EmptyCellKept", "ID,Name,Count\r\n1,,5\r\n", 1, "Name", "1", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoaderLog, MissingCellLogsTheYellowLineAndGivesEmptyText) {
    Table t;
    t.InitDataFromText("Data/Fixture", "ID,Name\r\n1,a\r\n");
    EXPECT_EQ(t.GetProperty("Name", 9), "");
    // Exactly one record: the lookup logs once, and the load before it logs nothing.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].message,
              "<color=yellow>This File : Data/Fixture key : 9 and Name is missing! Please Check Data "
              "File.</color>");
}

// A text the loader must refuse, with the whole error message, compared word for word.
struct BadCase {
    const char* name;
    const char* text;
    const char* message;
};
// A readable case name in test listings (and stable ctest names).
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadTableTest : public EngineFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadTableTest, RaisesADataErrorNamingFileRowAndColumnAndKeepsTheOldTable) {
    Table t;
    t.InitDataFromText("Data/Fixture", "ID,Name,Count\r\n1,kept,5\r\n");
    try {
        t.InitDataFromText("Data/Fixture", GetParam().text);
        // FAIL returns from the test, so the checks on the old table run only after the error was
        // raised.
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    // A loader that cleared its rows before it had checked the new text would fail here.
    EXPECT_EQ(t.GetDataRow(), 1);
    EXPECT_EQ(t.GetProperty("Name", 1), "kept");
}

// In RepeatedKey the second key " 4 " clashes with "4" only because keys are trimmed before they
// are compared. ShortRow names the first column left without a cell. ValuesWithoutKey has no key
// to report, so its message points to the row before it.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadTableTest,
    ::testing::Values(BadCase{"ShortRow", "ID,Name,Count\r\n1,a,5\r\n2,b\r\n",
                              "Data/Fixture row 2 column Count: the row has 2 cells, the header 3"},
                      BadCase{"RepeatedKey", "ID,Name,Count\r\n4,a,5\r\n 4 ,b,6\r\n",
                              "Data/Fixture row 4 column Name: the row key is repeated"},
                      BadCase{"RepeatedColumn", "ID,Name,Name\r\n1,a,b\r\n",
                              "Data/Fixture column Name: the column is named twice in the header"},
                      BadCase{"BareLineFeeds", "ID,Name,Count\n1,a,5\n2,b,6\n",
                              "Data/Fixture: the rows end with a bare line feed; the tables' rows end with CR LF"},
                      BadCase{"ValuesWithoutKey", "ID,Name,Count\r\n1,a,5\r\n,b,6\r\n",
                              "Data/Fixture row after 1: the row has values but no key"}),
    [](const auto& info) { return std::string(info.param.name); });

// Half a megabyte: a 60,000-column header, 100,000 blank lines and one full row.
// Counting the blank lines into the reservation asked for some 48 GB of buckets.
TEST_F(LoaderLog, BlankLinesUnderAWideHeaderReserveNothing) {
    const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const int columns = 60000;
    std::string text = "ID";
    std::string row = "1";
    for (int c = 0; c < columns; ++c) {
        text += ',';
        // Three base-62 digits, lowest first, make each name unique, since a repeated column would
        // be refused: column 100 is "C10" (100 % 62 = 38, 100 / 62 = 1, then 0). The highest last
        // digit is 59999 / 3844 = 15, well inside the digit list.
        text += digits[c % 62];
        text += digits[c / 62 % 62];
        text += digits[c / (62 * 62)];
        row += ",x";
    }
    text += "\r\n";
    for (int r = 0; r < 100000; ++r) text += "\r\n";
    text += row + "\r\n";
    ASSERT_LT(text.size(), 600000u);
    Table t;
    t.InitDataFromText("Data/Fixture", text);
    EXPECT_EQ(t.GetDataRow(), 1);
    // The key column is not among the names, or there would be 60,001.
    EXPECT_EQ(t.ColumnNames().size(), static_cast<size_t>(columns));
    EXPECT_EQ(t.GetProperty(t.ColumnNames().back(), std::string_view("1")), "x");
}

TEST_F(LoaderLog, TypedReadersNameTheCellThatDoesNotParse) {
    Table t;
    // Row 7 holds a number with an exponent and two cells that do not parse; row 8 holds empty
    // cells and a number with spaces around it, which the readers accept although the table keeps
    // the spaces.
    t.InitDataFromText("Data/LevelData", "ID,CircleCount,Speed,List\r\n7,x,1.5e1,1|2|z\r\n8,, 3 ,\r\n");
    EXPECT_FLOAT_EQ(t.ReadFloat("Speed", 7), 15.0f);
    EXPECT_EQ(t.ReadInt("Speed", 8), 3);
    // An empty list cell gives no value instead of an error, unlike the empty integer cell below.
    EXPECT_FALSE(t.ReadIntList("List", 8).has_value());
    try {
        t.ReadInt("CircleCount", 7);
        FAIL();
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "Data/LevelData row 7 column CircleCount: 'x' is not an integer");
        EXPECT_EQ(e.row(), "7");
        EXPECT_EQ(e.column(), "CircleCount");
    }
    EXPECT_THROW(t.ReadInt("CircleCount", 8), DataError);  // empty cell
    // One bad item, the "z" in "1|2|z", fails the whole list.
    EXPECT_THROW(t.ReadIntList("List", 7), DataError);
    EXPECT_THROW(t.ReadInt("CircleCount", 99), DataError);  // no such row: logged, then fails
    EXPECT_TRUE(LogContains("key : 99 and CircleCount is missing"));
}
}  // namespace
