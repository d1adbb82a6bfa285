/*
 * Checks the text side of CSV: splitting into records, finding the separator in the header and
 * quoting fields. Each split row describes only the last record, so the text before it serves to
 * move the line count on. A malformed record carries a problem text and the fields read up to that
 * point.
 */
#include "fuellog/CsvRecords.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;

struct SplitCase {
    const char* name;
    const char16_t* text;
    char16_t separator;
    int line;                 // of the last record
    QStringList fields;       // of the last record
    const char* problem = ""; // of the last record
    qsizetype records = 2;
};

const SplitCase kSplitCases[] = {
    {"plain fields", u"a,b\r\nc,d", u',', 2, {"c", "d"}},
    {"a semicolon, commas inside", u"h\n1,5;x", u';', 2, {"1,5", "x"}},
    {"the separator, a quote and a line break quoted",
     u"h\n\"a,b\",\"say \"\"hi\"\"\",\"x\r\ny\"",
     u',',
     2,
     {"a,b", "say \"hi\"", "x\r\ny"}},
    {"a line break inside quotes counts as a line", u"\"a\nb\"\nc", u',', 3, {"c"}},
    {"empty lines hold no record", u"h\n\n\r\nc\n", u',', 4, {"c"}},
    {"empty fields", u"h\n,,", u',', 2, {"", "", ""}},
    {"a lone CR ends a line", u"h\rc", u',', 2, {"c"}},
    {"an unclosed quote", u"h\n\"abc", u',', 2, {"abc"}, "not closed"},
    {"text after a closing quote", u"h\n\"a\"b,c", u',', 2, {"a"}, "after the closing quote"},
    {"a quote inside a plain field", u"h\nab\"c,d", u',', 2, {"ab"}, "does not start with one"},
};

class CsvSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(CsvSplit, RecordsFieldsAndLines) {
    const SplitCase& row = GetParam();
    const QList<TCsvRecord> records = SplitCsv(QStringView(row.text), QChar(row.separator));
    ASSERT_EQ(records.size(), row.records);
    EXPECT_EQ(records.last().Line, row.line);
    EXPECT_EQ(records.last().Fields, row.fields);
    EXPECT_THAT(records.last().Problem.toStdString(), testing::HasSubstr(row.problem));
    // Every string contains the empty one, so the check above cannot notice an unexpected problem;
    // this one does.
    EXPECT_EQ(records.last().Problem.isEmpty(), *row.problem == '\0');
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvSplit, testing::ValuesIn(kSplitCases), RowName());

TEST(CsvSeparator, TheFirstOutsideQuotesOfTheHeader) {
    EXPECT_EQ(DetectCsvSeparator(u"date;fuel\n1,5"), u';');
    EXPECT_EQ(DetectCsvSeparator(u"\"a;b\",c"), u',');
    // The header holds no separator, so the comma is assumed; the semicolon in the next line is
    // not considered.
    EXPECT_EQ(DetectCsvSeparator(u"date\n1;2"), u',');
}

// Whether a field needs quotes depends on the separator: 1,5 stays bare between semicolons but not
// between commas.
TEST(CsvQuoting, OnlyWhatNeedsIt) {
    EXPECT_EQ(QuoteCsvField(QStringLiteral("1,5"), u';'), "1,5");
    EXPECT_EQ(QuoteCsvField(QStringLiteral("1,5"), u','), "\"1,5\"");
    EXPECT_EQ(QuoteCsvField(QStringLiteral("a \"b\""), u','), "\"a \"\"b\"\"\"");
    EXPECT_EQ(QuoteCsvField(QStringLiteral("a\nb"), u';'), "\"a\nb\"");
}

} // namespace
