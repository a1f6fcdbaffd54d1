/*
 * Follows table text on its way to typed rows: a line is split into cells, a sheet finds them by
 * column name, and a cell converts itself to the type that is asked of it or throws a TableError.
 * The plain reading is forgiving about layout, while the check of a source refuses slips that such
 * a reading would take without a word. Errors carry the file, row and column, so much of the
 * checking is on their text. The last test damages the shipped tables at random, with a fixed
 * seed, to show that bad text ends in such an error and nothing worse.
 */
#include "tables/file/table_sheet.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/my_strings.h"
#include "engine/base/random.h"
#include "support/tables_test.h"
#include "tables/file/csv_reader.h"
#include "tables/file/table_file.h"
#include "tables/rows/daily_info.h"

namespace velmora {
namespace {

using namespace testing;
using Texts = std::vector<std::string>;

TEST(CsvReader, KeepsTheHabitsOfTheFormat) {
    // Some results are easy to break by tidying the splitter: a comma at the end adds no empty
    // cell, a carriage return does add one, a quoted empty cell reads as one quotation mark, and
    // text after a closing mark becomes a cell of its own.
    const std::pair<const char*, Texts> cases[] = {
        {"a,b", {"a", "b"}},
        {",a,,b,", {"", "a", "", "b"}},
        {"a\r", {"a", ""}},
        {"", {}},
        {" a ,\"1, 2\",c", {" a ", "1, 2", "c"}},
        {R"("say ""hi""",b)", {R"(say "hi")", "b"}},
        {R"("",a""b)", {"\"", "a\"b"}},
        {R"("a"b,c)", {"a", "b", "c"}},
        {R"("a,b)", {"\"a", "b"}},
        {R"("a""b,c)", {"a", "\"b", "c"}},
    };
    for (const auto& [line, cells] : cases) EXPECT_THAT(CSVReader::SplitCsvGrid(line), ElementsAre(cells)) << line;
    // Each cell is followed by a bar and short lines are filled up to the widest, so "c" becomes
    // "c||". The line break at the end leaves one more row of empty cells.
    EXPECT_THAT(CSVReader::GetStringArray(CSVReader::SplitCsvGrid("a,b\nc\n")), ElementsAre("a|b|", "c||", "||"));
}

// The conversion to T happens in the return statement, while the temporary sheet still exists. The
// second column keeps the row from being empty when the cell under test is.
template <class T>
T Converted(const std::string& cell) {
    return TableSheet("t", "A,B\n" + cell + ",end").Rows()[0]["A"];
}

TEST(TableSheet, ConvertsCells) {
    EXPECT_EQ(Converted<int>(" +12 "), 12);
    EXPECT_EQ(Converted<float>("0.9"), 0.9f);
    EXPECT_EQ(Converted<double>("-1.5e2"), -150);
    EXPECT_TRUE(Converted<bool>("-2"));
    EXPECT_FALSE(Converted<bool>("0"));
    EXPECT_EQ(Converted<std::string>(" a b "), " a b ");
    // An enum cell is matched by name and yields the member's number. The number itself is refused
    // further down, and so is a name with a space before it, though numbers may have spaces around
    // them.
    EXPECT_EQ(Converted<RewardType>("NormalCharChest"), RewardType{43});
    EXPECT_THAT(Converted<std::vector<int>>("\"1, 2 ,3\""), ElementsAre(1, 2, 3));
    // An empty cell gives a list of one empty text and not an empty list, so a reader cannot take
    // emptiness of the list as a sign of no value.
    EXPECT_THAT(Converted<Texts>(""), ElementsAre(""));

    // 2147483648 is one more than an int can hold, and it must be refused and not wrap to a
    // negative number.
    for (const char* cell : {"", "1.0", "1e3", "12x", "2147483648", "+-1"})
        EXPECT_THROW(Converted<int>(cell), TableError) << cell;
    // 1e39 is a valid decimal, but the largest float is about 3.4e38, so it would turn into
    // infinity.
    for (const char* cell : {"", "nan", "inf", "1e39", "\"1,5\""})
        EXPECT_THROW(Converted<float>(cell), TableError) << cell;
    for (const char* cell : {"", "none", " Gold", "1"}) EXPECT_THROW(Converted<RewardType>(cell), TableError) << cell;
    for (const char* cell : {"", "\"1,,2\"", "\"1,2,\""})
        EXPECT_THROW(Converted<std::vector<int>>(cell), TableError) << cell;
}

TEST(TableSheet, FindsColumnsByNameAndIsLenient) {
    const TableSheet sheet("t", "First,Twice,Extra,Twice,Last\r\n1,2,3,4,5\r\n1|2,3\r");
    const auto rows = sheet.Rows();
    EXPECT_EQ(rows[0]["Last"].Text(), "5");
    // Of two columns with the same name the later one wins, so this reads the fourth cell and not
    // the second.
    EXPECT_EQ(rows[0]["Twice"].Text(), "4");
    // The name is looked up when the row is indexed, so a missing column throws even if its cell
    // is never converted.
    EXPECT_THAT([&] { rows[0]["Missing"]; }, ThrowsMessage<TableError>(HasSubstr("the column \"Missing\" is missing")));
    EXPECT_EQ(rows[1]["Extra"].Text(), "3") << "a bar moves the later cells along";
    // The short row has only three cells once the bar has split the first, and a column past its
    // end reads as empty text.
    EXPECT_EQ(rows[1]["Last"].Text(), "");
}

TEST(TableSheet, AnErrorNamesFileRowAndColumn) {
    // The header counts as row 1, so the first line of data is row 2, as a spreadsheet shows it. A
    // repeated id is reported at the later row and names the earlier one.
    const std::pair<const char*, const char*> cases[] = {
        {"a,Gold,1\nb,Gold,ten", R"(gifts.txt, row 3, column "RewardValue": "ten")"},
        {"a,Silver,1", R"(gifts.txt, row 2, column "RewardType": "Silver")"},
        {"a,Gold,1\nb,Cash,2\na,Cash,2", R"(gifts.txt, row 4, column "GiftId": "a" is also the GiftId of row 2)"},
        {"a,Gold,1\n,,\nb,Gold,2", "gifts.txt, row 3: the row is empty"},
    };
    for (const auto& [rows, message] : cases) {
        // The sheet is built outside the checked call, which shows that these errors come from
        // reading the rows and not from splitting the text.
        const TableSheet sheet("gifts.txt", std::string("GiftId,RewardType,RewardValue\n") + rows);
        EXPECT_THAT([&] { ReadGiftRows(sheet); }, ThrowsMessage<TableError>(StartsWith(message)));
    }
}

// This format reads every line apart, so the quotation in which a spreadsheet writes a line break is refused where it
// opens. What the format does allow of quotation marks reads as before.
TEST(TableSheet, RefusesAQuotationThatItsLineDoesNotClose) {
    constexpr std::string_view kBreak = "is not closed on its line; a cell cannot hold a line break";
    // The message quotes the raw rest of the line, with doubled marks left doubled. A header cell
    // is named by its number, since the column has no name yet, and a mark left open on the last
    // line gets a different ending, as no line break follows it.
    const std::pair<std::string, std::string> refused[] = {
        {"A,B\nx,y\n\"12\n34\",z", fmt::format(R"(t, row 3, column "A": the quotation mark before "12" {})", kBreak)},
        {"A,B\r\nx,\"1, 2\r\n3\"\r\n",
         fmt::format(R"(t, row 2, column "B": the quotation mark before "1, 2" {})", kBreak)},
        {"A,B\n\"say \"\"hi\"\"\nagain\",x",
         fmt::format(R"(t, row 2, column "A": the quotation mark before "say ""hi""" {})", kBreak)},
        {"A,B\nx,y\nx,\"end", R"(t, row 3, column "B": the quotation mark before "end" is never closed)"},
        {"A,\"B\nC\"\nx,y", fmt::format(R"(t, row 1, column 2: the quotation mark before "B" {})", kBreak)},
    };
    const std::pair<std::string, Texts> read[] = {
        {"A,B\n\"1,2\",x", {"1,2", "x"}},
        {"A,B\n\"\",\"\"", {"\"", "\""}},
        {"A,B\n\"a \"\"b\"\"\",\"\"\"\"", {"a \"b\"", "\""}},
        {"A,B\nab\"c,d\"", {"ab\"c", "d\""}},
        {"A,B\r\n\"1\",\"x\"\r", {"1", "x"}},
    };
    // Both readings must refuse with the same words and read the same cells, so the rule cannot
    // depend on which one a caller picks.
    for (const auto reading : {TableSheet::Reading::Lenient, TableSheet::Reading::Strict}) {
        for (const auto& [text, message] : refused) {
            EXPECT_THAT([&] { TableSheet("t", text, reading); }, ThrowsMessage<TableError>(StrEq(message))) << text;
        }
        for (const auto& [text, cells] : read) {
            const TableSheet sheet("t", text, reading);
            EXPECT_THAT((Texts{std::string(sheet.Rows()[0]["A"].Text()), std::string(sheet.Rows()[0]["B"].Text())}),
                        ElementsAreArray(cells))
                << text;
        }
    }
}

// The name must be that of a known table, as the result of the search is used without a check.
// Each call starts with fresh rows, so an id seen in one case cannot count as repeated in the
// next.
void CheckSource(std::string_view fileName, const std::string& source) {
    const auto isIt = [&](const TableFile& file) { return file.fileName == fileName; };
    SourceRows rows;
    CheckTableSource(*std::ranges::find_if(TableFiles(), isIt), "source.csv", source, rows);
}

TEST(TableSource, WhatTheGameWouldMisreadIsRefused) {
    // Several of these would pass the plain reading: a bar would shift the later cells, and a
    // repeated column would quietly use its last value.
    const std::pair<const char*, const char*> cases[] = {
        {"Name,Value,Note\nMaxStage,1,a|b", R"(row 2, column "Note": a cell cannot hold "|")"},
        {"Name,Value\n\nMaxStage,1", "row 2: the row is empty"},
        {"Name,Worth\nStartChar,a", "the column \"Value\" is missing"},
        {"Name,Value,Value\nMaxStage,1,2", "named twice"},
        {"Name,Value\nStarTime,1,2", "longer than the header"},
        {"Name,Note,Value,More\nStartChar,a", "the row ends"},
        {"Name,Value\nMaxStages,1", "not the name of a constant"},
        {"Name,Value\nMaxStage,\"6\n00\"",
         R"(row 2, column "Value": the quotation mark before "6" is not closed on its line)"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT([&] { CheckSource(MyStrings::CommonTableFileName, source); },
                    ThrowsMessage<TableError>(HasSubstr(message)));
    }
    // A byte order mark, Windows line ends, a column that the table does not read and empty rows
    // after the last gift are all accepted.
    EXPECT_NO_THROW(CheckSource(MyStrings::GiftTableFileName,
                                "\xEF\xBB\xBFGiftId,RewardType,RewardValue,Note\r\na,Gold,1,\r\n\r\n,,\n"));
}

// Range leaves out its upper bound, which the index into the pieces relies on, so the switch draws
// 0, 1 or 2: delete up to 39 bytes, cut the text off, or insert a piece.
void Mutate(std::string& text, RandomGenerator& random) {
    // The last piece is written as a list of one character because the literal "\0" would give an
    // empty string.
    static const Texts kPieces{",", "\"", "\"\"", "|",           "\n",   "\r",  "-",
                               ".", " ",  "None", "99999999999", "\xFF", {'\0'}};
    const int at = random.Range(0, static_cast<int>(text.size()));
    switch (random.Range(0, 3)) {
        case 0: text.erase(at, random.Range(1, 40)); break;
        case 1: text.resize(at); break;
        default: text.insert(at, kPieces[random.Range(0, static_cast<int>(kPieces.size()))]);
    }
}

// Anything but a TableError, a crash included, fails this.
TEST(TableSource, MutatedTextIsReadOrGivesAnError) {
    constexpr int kTrials = 150;
    constexpr std::size_t kSampleLength = 3000;
    // The fixed seed makes a failing trial come back on the next run.
    RandomGenerator random(7);
    for (const TableFile& file : TableFiles()) {
        std::string sample = test::ShippedTableText(file.fileName);
        // The cut falls on the first line break from byte 3000 on, so the sample ends with a whole
        // row. A shorter table has no such break and is kept in full.
        sample = sample.substr(0, sample.find('\n', kSampleLength));
        int errors = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            std::string text = sample;
            // Between one and three changes are made to a fresh copy, so damage does not pile up
            // from trial to trial.
            for (int count = random.Range(1, 4); count > 0; --count) Mutate(text, random);
            try {
                SourceRows rows;
                // Every third trial reads strictly, which is 50 of the 150 for each table.
                file.Read(TableSheet(file.fileName, text,
                                     trial % 3 ? TableSheet::Reading::Lenient : TableSheet::Reading::Strict),
                          rows);
            } catch (const TableError& error) {
                EXPECT_THAT(error.what(), StartsWith(std::string(file.fileName) + ", row "));
                ++errors;
            }
        }
        // Without this, a reader that accepted any text at all would pass.
        EXPECT_GT(errors, 0) << file.fileName;
    }
}

}  // namespace
}  // namespace velmora
