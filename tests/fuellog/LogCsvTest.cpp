/*
 * Checks that fill-ups written as CSV read back equal, and that input the reader cannot use is
 * reported by line and reason. The cases sit in tables and each parameterized test runs once for
 * every row of its table, so a new case is usually just a new row. Log supplies the fill-ups that
 * the round-trip, export and text-cell tests write. The bad-row and UTF-8 tables share one case
 * type, and their tests compare the whole list of problems. The UTF-8 files go through two tests,
 * one through the reader and one through the checker fed in pieces.
 */
#include "fuellog/LogCsv.h"
#include "fuellog/CsvText.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

// GoogleTest prints problems in failure messages.
inline void PrintTo(const TCsvProblem& problem, std::ostream* os) {
    *os << problem.Line << ": " << problem.Reason.toStdString();
}

namespace {

using TableRows::PrintTo;
using testing::ElementsAre;

// Numbers typed with `decimal` as their separator.
TLogNumber Typed(const char* integer, const char* fraction, QChar decimal, double value) {
    // The value is passed apart from the text and not parsed from it, so a caller must keep the
    // two in step: "12480", "5" and a comma give the text "12480,5" beside 12480.5.
    return {QString::fromLatin1(integer) + decimal + QString::fromLatin1(fraction), value};
}

// The first fill-up carries what needs quoting: a semicolon and quotes in the vehicle, a comma and
// a CRLF in the note. The second starts as its copy, so the readings and prices not set again
// below are the same in both.
QList<TFillUp> Log(QChar decimal) {
    TFillUp first;
    first.Vehicle = QStringLiteral("Van; \"blue\"");
    first.Date = QDate(2026, 1, 31);
    first.BeginOdometer = {QStringLiteral("12000"), 12000};
    first.EndOdometer = Typed("12480", "5", decimal, 12480.5);
    first.Fuel = Typed("41", "25", decimal, 41.25);
    first.PricePerUnit = Typed("1", "799", decimal, 1.799);
    first.Total = Typed("74", "20875", decimal, 74.20875);
    first.Partial = true;
    first.Note = QStringLiteral("Autobahn, Zürich\r\n2nd line");
    TFillUp second = first;
    second.Vehicle = QStringLiteral("Car");
    second.Date = QDate(2026, 2, 14);
    // The export test expects -1E3 in the file, so a number has to be written as it was typed and
    // not formatted anew from -1000.
    second.Fuel = {QStringLiteral("-1E3"), -1000};
    second.Partial = false;
    second.Missed = true;
    second.Note.clear();
    return {first, second};
}

struct RoundTripCase {
    const char* name;
    TCsvOptions options;
};

// Each pair is the field separator, then the decimal separator. With a comma as both, 12480,5
// would fall apart into two fields unless the writer quotes it.
const RoundTripCase kRoundTrips[] = {
    {"commas and decimal points", {u',', u'.'}},
    {"semicolons and decimal commas", {u';', u','}},
    {"commas and decimal commas", {u',', u','}},
};

class CsvRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(CsvRoundTrip, ReadsBackWhatItWrote) {
    const TCsvOptions options = GetParam().options;
    const QList<TFillUp> fillUps = Log(options.DecimalSeparator);
    // The reader is told the decimal separator but not the field separator, which it has to find
    // from the file itself.
    const TCsvReading reading =
        ReadFillUpsCsv(FormatFillUpsCsv(fillUps, options), options.DecimalSeparator);
    EXPECT_THAT(reading.Problems, testing::IsEmpty());
    EXPECT_EQ(reading.FillUps, fillUps);
}

INSTANTIATE_TEST_SUITE_P(Options, CsvRoundTrip, testing::ValuesIn(kRoundTrips), RowName());

TEST(CsvExport, HeaderIsoDatesAndTheChosenDecimalSeparator) {
    // Typed with decimal commas but exported with points: 12480,5 must come out as 12480.5, while
    // -1E3 has no separator to change.
    const QList<TFillUp> typedWithCommas = {Log(u',')[1]};
    EXPECT_EQ(FormatFillUpsCsv(typedWithCommas, {u',', u'.'}),
              "vehicle,date,begin_odometer,end_odometer,fuel,price_per_unit,total,partial,missed,"
              "note\r\n"
              "Car,2026-02-14,12000,12480.5,-1E3,1.799,74.20875,no,yes,\r\n");
}

// A vehicle and a note of the same text, and the cell both are written as.
struct TextCellCase {
    const char* name;
    const char16_t* text;
    const char16_t* written;
};

// Text gets one apostrophe in front when it starts with a formula character, or with apostrophes
// followed by one. The second half keeps reading unambiguous: were '=x written unchanged, it would
// read back as =x. 'plain has no formula character after its apostrophe, so it stays as it is in
// both directions.
const TextCellCase kTextCells[] = {
    {"a formula", u"=1+2", u"'=1+2"},
    {"a telephone number", u"+49 170", u"'+49 170"},
    {"a minus", u"-5", u"'-5"},
    {"an at sign", u"@SUM(A1)", u"'@SUM(A1)"},
    {"a tab", u"\tx", u"'\tx"},
    {"a CR, quoted with its apostrophe", u"\rx", u"\"'\rx\""},
    {"a formula that needs quotes", u"=a,\"b\"", u"\"'=a,\"\"b\"\"\""},
    {"an apostrophe before a formula", u"'=x", u"''=x"},
    {"two apostrophes before a formula", u"''=x", u"'''=x"},
    {"an apostrophe before plain text", u"'plain", u"'plain"},
    {"a formula character further in", u"a=b", u"a=b"},
    {"a letter beyond ASCII", u"Citroën", u"Citroën"},
    {"nothing", u"", u""},
};

class CsvTextCells : public testing::TestWithParam<TextCellCase> {};

// Numbers are not text: the signs of the odometer and the fuel stay as they are.
TEST_P(CsvTextCells, NoFormulaWrittenAndTheSameTextReadBack) {
    const TextCellCase& row = GetParam();
    TFillUp f = Log(u'.')[1];
    f.Vehicle = f.Note = QString::fromUtf16(row.text);
    // The sign would earn an apostrophe in a text cell; in a number column it must be written
    // bare.
    f.BeginOdometer = {QStringLiteral("+12000"), 12000};
    const QByteArray csv = FormatFillUpsCsv({f}, {u',', u'.'});
    const QString cell = QString::fromUtf16(row.written);
    // Section 1 onwards drops the header and keeps the row with its closing CRLF. The lone CR in
    // one of the cells does not split it. The cell is expected twice, as the vehicle in front and
    // as the note at the end.
    EXPECT_EQ(QString::fromUtf8(csv).section(QStringLiteral("\r\n"), 1),
              cell + ",2026-02-14,+12000,12480.5,-1E3,1.799,74.20875,no,yes," + cell + "\r\n");
    const TCsvReading reading = ReadFillUpsCsv(csv, u'.');
    EXPECT_THAT(reading.Problems, testing::IsEmpty());
    EXPECT_EQ(reading.FillUps, QList<TFillUp>{f});
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvTextCells, testing::ValuesIn(kTextCells), RowName());

struct BadRowCase {
    const char* name;
    const char* csv;
    QList<TCsvProblem> problems;
};

const char* const kHeader =
    "vehicle;date;begin_odometer;end_odometer;fuel;price_per_unit;total;partial;note\n";

QByteArray WithHeader(const char* rows) {
    return QByteArray(kHeader) + rows;
}

TCsvProblem Problem(int line, const char* reason) {
    return {line, QString::fromUtf8(reason)};
}

const BadRowCase kBadRows[] = {
    {"an empty file", "", {Problem(0, "the file holds no header row")}},
    {"a header without a needed column",
     "date,begin_odometer,end_odometer,fuel,total\n",
     {Problem(1, "the header has no column \"price_per_unit\"")}},
    {"too few fields",
     "Car;2026-01-01;1;2;3;4;5;no\n",
     {Problem(2, "the row has 8 fields where the header has 9")}},
    {"a date that is not ISO 8601",
     "Car;01.02.2026;1;2;3;4;5;no;\n",
     {Problem(2, "the date \"01.02.2026\" is not a date like 2026-12-16")}},
    {"a day that does not exist",
     "Car;2026-02-30;1;2;3;4;5;no;\n",
     {Problem(2, "the date \"2026-02-30\" is not a date like 2026-12-16")}},
    {"a number with the other decimal separator",
     "Car;2026-01-01;1;2;3,5;4;5;no;\n",
     {Problem(2, "fuel \"3,5\" is not a number")}},
    {"a number beyond range",
     "Car;2026-01-01;1;2;3;4;1e999;no;\n",
     {Problem(2, "total \"1e999\" is too large")}},
    {"a partial flag that is neither",
     "Car;2026-01-01;1;2;3;4;5;maybe;\n",
     {Problem(2, "partial \"maybe\" is neither yes nor no")}},
    {"a missed flag that is neither",
     "date;begin_odometer;end_odometer;fuel;price_per_unit;total;missed\n"
     "2026-01-01;1;2;3;4;5;often\n",
     {Problem(2, "missed \"often\" is neither yes nor no")}},
    {"each bad row by the line it starts on",
     "Car;2026-01-01;1;2;3;4;5;no;\"two\nlines\"\n"
     "Car;2026-01-02;1;x;3;4;5;no;\n"
     "Car;2026-01-03;1;2;3;4;5;no;fine\n"
     "Car;2026-01-04;1;2;3;4;5;no;\"open\n",
     {Problem(4, "end_odometer \"x\" is not a number"),
      Problem(6, "a quoted field is not closed")}},
    {"an apostrophe before a number, which is not text",
     "Car;2026-01-01;'-1;2;3;4;5;no;\n",
     {Problem(2, "begin_odometer \"'-1\" is not a number")}},
};

class CsvBadRows : public testing::TestWithParam<BadRowCase> {};

TEST_P(CsvBadRows, EachReportedWithItsLineAndReason) {
    const BadRowCase& row = GetParam();
    // An empty text, or one that starts with "date", is a whole file and is passed as it is;
    // anything else is rows that need the header. A row whose first field starts with "date" would
    // therefore lose its header.
    const QByteArray csv = *row.csv == '\0' || QByteArray(row.csv).startsWith("date")
                               ? QByteArray(row.csv)
                               : WithHeader(row.csv);
    EXPECT_EQ(ReadFillUpsCsv(csv, u'.').Problems, row.problems);
}

INSTANTIATE_TEST_SUITE_P(Rows, CsvBadRows, testing::ValuesIn(kBadRows), RowName());

// The byte is given as its two hex digits. Columns count characters from 1: in the row that starts
// with Citroën, the two bytes of ë are one column, so the bad byte is in column 36 and not 37.
TCsvProblem NotUtf8(int line, int column, const char* byte) {
    return {line, QStringLiteral("the byte 0x%1 in column %2 is not UTF-8; save the file as UTF-8")
                      .arg(QString::fromLatin1(byte))
                      .arg(column)};
}

// Whole files; the first byte that is not UTF-8 refuses the file, by its line and its column
// in characters.
const BadRowCase kNotUtf8[] = {
    {"a Latin-1 letter among UTF-8 rows",
     "vehicle;date;begin_odometer;end_odometer;fuel;price_per_unit;total;partial;note\n"
     "Car;2026-01-01;1;2;3;4;5;no;fine\n"
     "Citro\xC3\xABn;2026-01-02;1;2;3;4;5;no;caf\xE9\n"
     "Car;2026-01-03;1;2;3;4;5;no;\n",
     {NotUtf8(3, 36, "E9")}},
    {"the last byte of the file",
     "vehicle;date;begin_odometer;end_odometer;fuel;price_per_unit;total;partial;note\n"
     "Car;2026-01-01;1;2;3;4;5;no;caf\xE9",
     {NotUtf8(2, 32, "E9")}},
    {"a sequence cut short",
     "vehicle;date;begin_odometer;end_odometer;fuel;price_per_unit;total;partial;note\n"
     "Car;2026-01-01;1;2;3;4;5;no;\xE2\x82 each\n",
     {NotUtf8(2, 29, "E2")}},
    {"an overlong slash",
     "vehicle;date;begin_odometer;end_odometer;fuel;price_per_unit;total;partial;note\n"
     "Car;2026-01-01;1;2;3;4;5;no;a\xC0\xAF\n",
     {NotUtf8(2, 30, "C0")}},
    {"an overlong slash in three bytes",
     "vehicle;date;begin_odometer;end_odometer;fuel;price_per_unit;total;partial;note\n"
     "Car;2026-01-01;1;2;3;4;5;no;a\xE0\x80\xAF\n",
     {NotUtf8(2, 30, "E0")}},
    {"a surrogate", "date\n\xED\xA0\x80\n", {NotUtf8(2, 1, "ED")}},
    {"lines counted as the rows are",
     "vehicle;date;begin_odometer;end_odometer;fuel;price_per_unit;total;partial;note\r\n"
     "Car;2026-01-01;1;2;3;4;5;no;\"two\rlines\"\r\n"
     "Car;2026-01-02;1;2;3;4;5;no;\xE9\n",
     {NotUtf8(4, 29, "E9")}},
    {"after a byte-order mark, which is no character",
     "\xEF\xBB\xBF"
     "caf\xE9",
     {NotUtf8(1, 4, "E9")}},
    {"a file in Latin-1 throughout",
     "vehicle;date;begin_odometer;end_odometer;fuel;price_per_unit;total;partial;note\n"
     "Citro\xEBn;2026-01-01;1;2;3;4;5;no;\n"
     "Car;2026-01-02;1;2;3;4;5;no;caf\xE9\n",
     {NotUtf8(2, 6, "EB")}},
};

class CsvNotUtf8 : public testing::TestWithParam<BadRowCase> {};

TEST_P(CsvNotUtf8, RefusedAtItsFirstBadByte) {
    const TCsvReading reading = ReadFillUpsCsv(GetParam().csv, u'.');
    EXPECT_EQ(reading.Problems, GetParam().problems);
    EXPECT_THAT(reading.FillUps, testing::IsEmpty());
}

// A file read in pieces (an import reads it so) is checked across them: a sequence, or a CR
// and its LF, split between two pieces is found as in the whole.
TEST_P(CsvNotUtf8, TheSameBadByteInPieces) {
    QByteArrayView bytes(GetParam().csv);
    // The mark comes off before both checks, so the whole and the pieces start counting at the
    // same character.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const std::optional<TNotUtf8> whole = DecodeCsvText(bytes).NotUtf8;
    ASSERT_TRUE(whole);
    // Pieces of one byte cut every sequence and every CRLF; the longer ones move the cuts to other
    // places.
    for (qsizetype size = 1; size <= 5; ++size) {
        SCOPED_TRACE(size);
        // The checker carries its state from one piece to the next, so each size needs a fresh
        // one.
        TUtf8Check check;
        std::optional<TNotUtf8> found;
        for (qsizetype at = 0; at < bytes.size() && !found; at += size)
            found = check.Take(bytes.sliced(at, std::min(size, bytes.size() - at)), false);
        // A file that ends in E9 may show no fault until here: that byte opens a three-byte
        // sequence, and only the end of the input proves that the rest is not coming.
        if (!found)
            found = check.Take({}, true);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->Line, whole->Line);
        EXPECT_EQ(found->Column, whole->Column);
        EXPECT_EQ(found->Byte, whole->Byte);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CsvNotUtf8, testing::ValuesIn(kNotUtf8), RowName());

// Were the mark a character, the optional first column would go unseen.
TEST(CsvImport, AByteOrderMarkIsNoPartOfTheFirstColumnName) {
    const TCsvReading reading =
        ReadFillUpsCsv("\xEF\xBB\xBF"
                       "vehicle,date,begin_odometer,end_odometer,fuel,price_per_unit,total\n"
                       "Citro\xC3\xABn,2026-05-01,100,600,40.5,1.5,60\n",
                       u'.');
    ASSERT_THAT(reading.Problems, testing::IsEmpty());
    ASSERT_EQ(reading.FillUps.size(), 1);
    EXPECT_EQ(reading.FillUps[0].Vehicle, QStringLiteral("Citroën"));
}

TEST(CsvImport, ColumnsByNameInAnyOrderSomeLeftOut) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the F of Fuel is one.
    const TCsvReading reading =
        ReadFillUpsCsv("\xEF\xBB\xBF"
                       "Fuel,Total,Date,Begin_Odometer,End_Odometer,Price_Per_Unit\r\n"
                       "40.5,60,2026-05-01,100,600,1.5\r\n",
                       u'.');
    ASSERT_THAT(reading.Problems, testing::IsEmpty());
    ASSERT_EQ(reading.FillUps.size(), 1);
    const TFillUp& f = reading.FillUps[0];
    EXPECT_EQ(f.Vehicle, ""); // the log's first vehicle
    EXPECT_EQ(f.Fuel, (TLogNumber{QStringLiteral("40.5"), 40.5}));
    EXPECT_EQ(f.Date, QDate(2026, 5, 1));
    // The file has no partial or missed column, and a flag without a column reads as no.
    EXPECT_FALSE(f.Partial);
    EXPECT_FALSE(f.Missed);
}

} // namespace
