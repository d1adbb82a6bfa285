/*
 * Checks what an import finds out about a file before its rows can be trusted to mean anything:
 * the separator, the encoding, the kind of tracker and the reasons to refuse it. The same bytes
 * are previewed both from memory and from a file on disk, and both ways must give the same rows or
 * the same refusal. A refusal carries a line number and a reason, and leaves the preview without
 * rows and not ready. The UTF-16 check is also run by itself on small pieces, reusing the encoding
 * and refusal tables as its input.
 */
#include "ImportTesting.h"
#include "fuellog/import/FileLayout.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using TableRows::PrintTo;
using testing::ElementsAre;

struct SeparatorCase {
    const char* name;
    const char* text;
    QChar separator;
};

// Only the header row is counted, so the semicolons in the first case's data row do not matter.
// Section markers and empty lines before the header are passed over, even when the marker holds
// more separators than the header does. Separators inside quotes do not count, and a header
// without any falls back to the comma.
const SeparatorCase kSeparators[] = {
    {"commas", "date,odometer,fuel\n2026-01-01;5;6", u','},
    {"semicolons", "Datum;Kilometerstand;Menge\n", u';'},
    {"tabs", "date\todometer\tfuel\n", u'\t'},
    {"the most of them", "date;odometer,fuel;total;note\n", u';'},
    {"only outside quotes", "\"a,b,c\";\"d\";e\n", u';'},
    {"past a section marker", "\"## Vehicle\"\n\"Name\";\"DistUnit\"\n", u';'},
    {"past a marker with separators", "##Refuelling,,\nodometer\tdate\n", u'\t'},
    {"past empty lines", "\n\r\ndate;fuel", u';'},
    {"none at all", "date\n2026-01-01", u','},
};

class SeparatorDetection : public testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorDetection, TakesTheHeadersSeparator) {
    EXPECT_EQ(DetectSeparator(QString::fromUtf8(GetParam().text)), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Headers, SeparatorDetection, testing::ValuesIn(kSeparators), RowName());

// The same two fill-ups in the encodings a file may come in.
struct EncodingCase {
    const char* name;
    QByteArray bytes;
};

// Writes the byte-order mark and then each code unit in the byte order asked for. A QChar is one
// UTF-16 unit, so a character beyond 16 bits goes out as its two surrogates, and a lone surrogate
// passes through unchanged, which the refusal cases depend on.
QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// The notes hold a letter that takes two bytes in UTF-8 and a symbol that takes a surrogate pair
// in UTF-16, so a decoder that handles only ASCII or single units would be caught.
const QString kTabbed = QStringLiteral("date\todometer\tfuel\tnote\r\n"
                                       "2026-01-01\t100\t10\tZürich\r\n"
                                       "2026-01-02\t200\t10\t\U0001F697\r\n");

const EncodingCase kEncodings[] = {
    {"UTF-8", kTabbed.toUtf8()},
    {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + kTabbed.toUtf8()},
    {"UTF-16 little-endian", Utf16(kTabbed, false)},
    {"UTF-16 big-endian", Utf16(kTabbed, true)},
};

class EncodingDetection : public testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingDetection, ReadsTheSameRows) {
    const TImportPreview preview = PreviewOf(GetParam().bytes);
    ASSERT_FALSE(preview.Refusal);
    EXPECT_EQ(preview.Separator, u'\t');
    // A byte-order mark left in the text would become part of this first name.
    EXPECT_EQ(preview.Header.first(), "date");
    // The first fill-up has no reading before it, so it begins and ends at 100 and is marked as
    // missed. The second begins at that 100 and ends at 200.
    EXPECT_THAT(RowTexts(preview), ElementsAre("|2026-01-01|100|100|10|0|0|full|missed|Zürich",
                                               "|2026-01-02|100|200|10|0|0|full|-|\U0001F697"));
}

// A file is checked whole once and read again in pieces, decoded as it comes.
TEST_P(EncodingDetection, TheSameRowsFromAFile) {
    TTempFolder folder;
    const QString path = folder.Write(QStringLiteral("fill-ups.csv"), GetParam().bytes);
    const TImportPreview preview = PreviewImport(ReadImportFile(path), {}, {});
    // The reason is read only if the assertion fails, which is just when there is a refusal to
    // read it from.
    ASSERT_FALSE(preview.Refusal) << preview.Refusal->Reason.toStdString();
    EXPECT_EQ(RowTexts(preview), RowTexts(PreviewOf(GetParam().bytes)));
}

INSTANTIATE_TEST_SUITE_P(Encodings, EncodingDetection, testing::ValuesIn(kEncodings), RowName());

struct RefusedFileCase {
    const char* name;
    QByteArray bytes;
    TCsvProblem refusal;
};

const RefusedFileCase kRefusedFiles[] = {
    {"empty", "", {0, "the file holds no header row"}},
    {"Latin-1",
     "date,fuel,odometer\n2026-01-01,10,100\n2026-01-02,10,200 Z\xFCrich\n",
     {3, "the byte 0xFC in column 20 is not UTF-8; save the file as UTF-8"}},
    {"UTF-16 with a lone surrogate",
     Utf16(QStringLiteral("date\n") + QChar(0xD800), false),
     {2, "half of a UTF-16 character pair"}},
    {"UTF-16 cut in half",
     Utf16(QStringLiteral("date\n"), true) + QByteArray(1, '\0'),
     {2, "the file ends in half a UTF-16 character"}},
    {"a broken header", "date,\"odometer,fuel\n", {1, "a quoted field is not closed"}},
    {"sections without fill-ups",
     "## Costs\nCostTitle,Date\nOil,2026-01-01\n",
     {0, "the file holds no fill-ups"}},
    {"decimal marks in conflict",
     "date,odometer,fuel\n2026-01-01,100,\"10,5\"\n2026-01-02,200.5,10\n",
     {3, "the number \"200.5\" has a decimal point where line 2 has a decimal comma"}},
    {"date orders in conflict",
     "date,odometer,fuel\n13/01/2026,100,10\n01/13/2026,200,10\n",
     {3, "the date \"01/13/2026\" puts the month first where line 2 puts the day first"}},
};

class RefusedFile : public testing::TestWithParam<RefusedFileCase> {};

TEST_P(RefusedFile, IsRefusedWithItsLine) {
    const TImportPreview preview = PreviewOf(GetParam().bytes);
    ASSERT_TRUE(preview.Refusal);
    EXPECT_EQ(*preview.Refusal, GetParam().refusal);
    EXPECT_TRUE(preview.Rows.isEmpty());
    EXPECT_FALSE(preview.Ready());
}

// Reading from a file takes another path than bytes in memory, so each refusal has to come out
// with the same line and wording there too.
TEST_P(RefusedFile, IsRefusedAlikeFromAFile) {
    TTempFolder folder;
    const QString path = folder.Write(QStringLiteral("fill-ups.csv"), GetParam().bytes);
    const TImportPreview preview = PreviewImport(ReadImportFile(path), {}, {});
    ASSERT_TRUE(preview.Refusal);
    EXPECT_EQ(*preview.Refusal, GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFile, testing::ValuesIn(kRefusedFiles), RowName());

// UTF-16 is checked in pieces as a file is read; pairs, CR LF and odd bytes split between
// pieces are found as in the whole.
TEST(Utf16Check, FindsInPiecesWhatItFindsInTheWhole) {
    std::vector<QByteArray> files;
    for (const EncodingCase& row : kEncodings)
        files.push_back(row.bytes);
    for (const RefusedFileCase& row : kRefusedFiles)
        files.push_back(row.bytes);
    // Adds what the tables lack: carriage returns standing alone beside a CR LF pair, followed by
    // the second half of a surrogate pair without its first.
    files.push_back(Utf16(QStringLiteral("a\r\rb\r\n") + QChar(0xDC00), true));
    for (const QByteArray& file : files) {
        const bool bigEndian = file.startsWith("\xFE\xFF");
        // The tables also hold UTF-8 and broken files; only those that start with a UTF-16 mark
        // belong in this check.
        if (!bigEndian && !file.startsWith("\xFF\xFE"))
            continue;
        // The check is told the byte order and takes the text without its mark. The view does not
        // own its bytes, so it relies on the file staying in the list.
        const QByteArrayView bytes = QByteArrayView(file).sliced(2);
        const std::optional<TCsvProblem> whole = TUtf16Check(bigEndian).Take(bytes, true);
        // One byte at a time splits every code unit, two keep units whole but part surrogate pairs
        // and CR LF, and three make the cuts fall inside and between units by turns.
        for (qsizetype size = 1; size <= 3; ++size) {
            TUtf16Check check(bigEndian);
            std::optional<TCsvProblem> found;
            for (qsizetype at = 0; at < bytes.size() && !found; at += size)
                found = check.Take(bytes.sliced(at, std::min(size, bytes.size() - at)), false);
            // No piece was announced as the last, so this empty one marks the end. Faults that
            // only the end can show, such as half a character left over, are found here.
            if (!found)
                found = check.Take({}, true);
            EXPECT_EQ(found, whole) << file.toHex().toStdString() << " in pieces of " << size;
        }
    }
}

struct KindCase {
    const char* name;
    const char* header;
    const char* kind;
};

// Headers with one row each; the fixtures pin the kinds of whole files.
const KindCase kKinds[] = {
    {"our own", "date,vehicle,begin_odometer,end_odometer,fuel,price_per_unit,total",
     "KDL-Calculator fuel log"},
    {"LubeLogger", "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull",
     "LubeLogger fuel records"},
    {"Fuelly", "car_name,odometer,gallons,price,fuelup_date", "Fuelly export"},
    {"a log without its section", "Data,Odo (mi),Fuel (litres),VolumePrice", "Fuelio backup"},
    {"German", "Datum;Kilometerstand;Menge", "Spritmonitor export"},
    {"an unknown one in French", "date,kilométrage,quantité", "fill-ups in columns (French)"},
    {"an unknown one", "date,odometer,fuel", "fill-ups in columns"},
};

// The preview gets a header and no fill-ups, so the column names alone have to decide the kind. A
// header that fits no known tracker is still accepted as plain columns, with its language added
// where its words show one, as in the French case.
class KindDetection : public testing::TestWithParam<KindCase> {};

TEST_P(KindDetection, NamesTheKindOfFile) {
    const TImportPreview preview = PreviewOf(QByteArray(GetParam().header) + "\n");
    ASSERT_FALSE(preview.Refusal) << preview.Refusal->Reason.toStdString();
    EXPECT_EQ(preview.KindName, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Headers, KindDetection, testing::ValuesIn(kKinds), RowName());

} // namespace
