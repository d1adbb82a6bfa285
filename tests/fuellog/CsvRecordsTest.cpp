/*
 * Checks how CSV text is split into records, which separator a header gives and when a field is
 * quoted. One table of texts drives two parameterized tests: the first compares the last record
 * from SplitCsv with the row, the second compares a stream fed in pieces with the same stream over
 * the whole text. The second thus shows only that pieces change nothing; what the records must
 * hold is left to the first.
 */
#include "fuellog/CsvRecords.h"
#include "fuellog/CsvRecordStream.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using TableRows::PrintTo;

struct SplitCase {
    const char* name;
    const char16_t* text;
    char16_t separator;
    int line;                 // of the last record
    // A problem ends the record's fields where it is met: "a"b,c expects only "a", without the c.
    QStringList fields;       // of the last record
    const char* problem = ""; // of the last record
    // The header counts too, so the default stands for a header and one record.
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
    // Every string contains the empty one, so the substring check passes for any problem when the
    // row names none. This line makes such a row demand an empty Problem.
    EXPECT_EQ(records.last().Problem.isEmpty(), *row.problem == '\0');
}

// A text handed over `size` characters at a time, as a file read in pieces is.
class TSmallPieces final : public TTextPieces {
public:
    TSmallPieces(QStringView text, qsizetype size) : m_text(text), m_size(size) {}

    bool AppendTo(QString& text) override {
        if (m_at >= m_text.size())
            return false;
        // The last piece is cut to what is left: 5 characters at size 4 come as 4 and 1. m_at then
        // stands at 8, past the end, and the next call returns false.
        text += m_text.sliced(m_at, std::min(m_size, m_text.size() - m_at));
        m_at += m_size;
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_size;
    qsizetype m_at = 0;
};

// Every record, and where it ends, the same whether the text is whole or comes in pieces
// that split line breaks, quotes and fields anywhere.
TEST_P(CsvSplit, TheSameRecordsFromPieces) {
    const QStringView text(GetParam().text);
    const QChar separator(GetParam().separator);
    for (qsizetype size = 1; size <= 4; ++size) {
        SCOPED_TRACE(size);
        TCsvRecordStream whole(text, separator);
        TSmallPieces pieces(text, size);
        TCsvRecordStream pieced(pieces, separator);
        TCsvRecord expected;
        TCsvRecord record;
        while (whole.Next(expected)) {
            ASSERT_TRUE(pieced.Next(record));
            EXPECT_EQ(record.Fields, expected.Fields);
            EXPECT_EQ(record.Line, expected.Line);
            EXPECT_EQ(record.Problem, expected.Problem);
            EXPECT_EQ(pieced.Position(), whole.Position());
        }
        // The loop ends with the whole text, so only this line notices a record too many from the
        // pieces.
        EXPECT_FALSE(pieced.Next(record));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvSplit, testing::ValuesIn(kSplitCases), RowName());

TEST(CsvSeparator, TheFirstOutsideQuotesOfTheHeader) {
    EXPECT_EQ(DetectCsvSeparator(u"date;fuel\n1,5"), u';');
    EXPECT_EQ(DetectCsvSeparator(u"\"a;b\",c"), u',');
    // The semicolon stands in the second line, which does not count; a header without a separator
    // gives a comma.
    EXPECT_EQ(DetectCsvSeparator(u"date\n1;2"), u',');
}

TEST(CsvQuoting, OnlyWhatNeedsIt) {
    EXPECT_EQ(QuoteCsvField(QStringLiteral("1,5"), u';'), "1,5");
    EXPECT_EQ(QuoteCsvField(QStringLiteral("1,5"), u','), "\"1,5\"");
    EXPECT_EQ(QuoteCsvField(QStringLiteral("a \"b\""), u','), "\"a \"\"b\"\"\"");
    EXPECT_EQ(QuoteCsvField(QStringLiteral("a\nb"), u';'), "\"a\nb\"");
}

} // namespace
