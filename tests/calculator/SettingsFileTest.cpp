/*
 * Runs the settings functions against a real kdlc.ini in a temporary folder and compares both the
 * values read and the exact bytes left behind. Window bounds are read, written and made to fail
 * through file permissions, a size limit, a FIFO and an oversized file. A fake ini file shows
 * where a series of writes stops, and a table of files follows the decimals setting through
 * Calculate to the resulting text.
 */
#include "calculator/settings/SettingsFile.h"

#include "calculator/arithmetic/FuelCalculation.h"
#include "runtime/Exceptions.h"
#include "support/ErrorOf.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/UnusualFiles.h"
#include "support/WriteFaults.h"
#include "toolkit/files/FileLimits.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Stands outside the unnamed namespace so that googletest finds it by argument-dependent lookup
// and prints the four values instead of raw bytes.
void PrintTo(const TWindowBounds& b, std::ostream* os) {
    *os << "{Top " << b.Top << ", Left " << b.Left << ", Height " << b.Height << ", Width "
        << b.Width << "}";
}

namespace {

using TableRows::PrintTo;

class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }

    // Returns the path of the written file, so a test can hand it straight to TIniFile.
    QString Fixture(const QByteArray& bytes) const { return m_folder.Write("kdlc.ini", bytes); }
    QString Path() const { return m_folder.FilePath("kdlc.ini"); }
    QByteArray Bytes() const { return ReadBytes(Path()); }

    TTempFolder m_folder;
};

TEST_F(SettingsFileTest, PathsLieBesideTheExecutableOrInTheFolderGiven) {
    const QString folder = QCoreApplication::applicationDirPath();
    EXPECT_EQ(ExecutableFolder(), folder + "/");
    EXPECT_EQ(SettingsFilePath(), folder + "/kdlc.ini");
    EXPECT_EQ(LanguagesFolder(), folder + "/language/");
    // With or without the closing slash, the folder gives the same paths, with no doubled slash.
    for (const QString& given : {QStringLiteral("/opt/kdlc"), QStringLiteral("/opt/kdlc/")}) {
        EXPECT_EQ(SettingsFilePath(given), "/opt/kdlc/kdlc.ini");
        EXPECT_EQ(LanguagesFolder(given), "/opt/kdlc/language/");
    }
}

TEST_F(SettingsFileTest, WindowBoundsDefaultPerValue) {
    TIniFile missing(Path());
    EXPECT_EQ(ReadWindowBounds(&missing), (TWindowBounds{0, 0, 333, 387}));
    EXPECT_EQ(ReadWindowBounds(nullptr), (TWindowBounds{0, 0, 333, 387}));

    // Each value falls back on its own: abc gives Top 0 and the empty Height gives 333, while Left
    // keeps its negative -1200 and 0x200 is read as hexadecimal 512. The section and key also
    // match in another letter case.
    TIniFile ini(Fixture("[POSITION]\ntop=abc\nLeft=-1200\nHeight=\nWidth=0x200\n"));
    EXPECT_EQ(ReadWindowBounds(&ini), (TWindowBounds{0, -1200, 333, 512}));
}

TEST_F(SettingsFileTest, FirstCloseCreatesTheFileWithTheFourValuesInOrder) {
    TIniFile ini(Path());
    WriteWindowBounds(&ini, {-5, 20, 333, 387});
    EXPECT_EQ(Bytes(), "[Position]\nTop=-5\nLeft=20\nHeight=333\nWidth=387\n");
    EXPECT_EQ(ReadWindowBounds(&ini), (TWindowBounds{-5, 20, 333, 387}));
    // A null file is accepted here just as in reading: nothing is written and nothing thrown.
    EXPECT_NO_THROW(WriteWindowBounds(nullptr, {}));
}

TEST_F(SettingsFileTest, ReadOnlyFileFailsAtTheFirstWriteNamingThePath) {
    const QByteArray before = "[Settings]\nDecimal=3\n";
    Fixture(before);
    ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::ReadOwner));
    TIniFile ini(Path());
    EXPECT_EQ(ErrorOf<EIniFileException>([&] {
                  WriteWindowBounds(&ini, {1, 2, 3, 4});
              }),
              "EIniFileException: Unable to write to " + Path().toStdString());
    // The refused write must leave the earlier content byte for byte, not an emptied file.
    EXPECT_EQ(Bytes(), before);
}

// The four values are one change: a write that fails part way (here the file may not grow,
// which the first two values do not need) leaves the old place, never a mix.
TEST_F(SettingsFileTest, AFailedCloseLeavesTheOldPlaceWhole) {
    const QByteArray before = "[Position]\nTop=1\nLeft=1\nHeight=333\nWidth=387\n";
    Fixture(before);
    TIniFile ini(Path());
    {
        // The limit equals the present 45 bytes. Top=2 and Left=2 keep that length, but 3330 and
        // 3870 add a digit each, making 47. The inner block ends the limit's lifetime before the
        // file is read back.
        TFileSizeLimit limit(static_cast<rlim_t>(before.size()));
        // Without a limit in force the write below would have no reason to fail.
        ASSERT_TRUE(limit.Active());
        EXPECT_THROW(WriteWindowBounds(&ini, {2, 2, 3330, 3870}), EIniFileWriteError);
    }
    EXPECT_EQ(Bytes(), before);
}

// A write replaces kdlc.ini and nothing beside it.
TEST_F(SettingsFileTest, WritesLeaveTheUsersCopiesBesideTheFile) {
    Fixture("[Position]\nTop=1\n");
    PlaceUserCopies(Path());
    TIniFile ini(Path());
    WriteWindowBounds(&ini, {1, 2, 333, 387});
    EXPECT_EQ(ReadWindowBounds(&ini), (TWindowBounds{1, 2, 333, 387}));
    // The whole folder listing is compared, so a lost copy and a leftover temporary file both fail
    // the test. Both lists are sorted because their order does not matter.
    QStringList expected = UserCopyNames("kdlc.ini") << "kdlc.ini";
    expected.sort();
    QStringList names = FileNames(m_folder.Path());
    names.sort();
    EXPECT_EQ(names, expected);
}

// A kdlc.ini that is no file, or far larger than any settings file, reads as no file at all
// (without waiting on a FIFO), and a write fails saying why, leaving it as it is.
TEST_F(SettingsFileTest, WhatCannotBeAFileOfSettingsReadsAsDefaultsAndIsNotWritten) {
    const struct {
        const char* name;
        bool (*make)(const QString& path);
        const char* reason;
    } rows[] = {
        {"fifo", MakeFifo, "the file cannot be read: it is a FIFO, not a file"},
        {"larger_than_the_limit",
         [](const QString& path) { return MakeSparseFile(path, kSettingsFileLimit.Bytes + 1); },
         "the file cannot be read: it is larger than 16 MB, more than any settings file holds"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both rows use the same path, so what the previous row made has to go first.
        QFile::remove(Path());
        ASSERT_TRUE(row.make(Path()));
        // Kind and size are compared instead of content, since opening a FIFO to read it would
        // wait for a writer.
        const bool wasFile = QFileInfo(Path()).isFile();
        const qint64 size = QFileInfo(Path()).size();
        // Stays empty if the write does not throw, and the comparison with the row's reason then
        // fails.
        std::string reason;
        EXPECT_TRUE(ReturnsAlone(Path(), [&] {
            TIniFile ini(Path());
            EXPECT_EQ(ReadWindowBounds(&ini), TWindowBounds{});
            try {
                WriteWindowBounds(&ini, {1, 2, 333, 387});
            } catch (const EIniFileWriteError& error) {
                reason = error.Reason().toStdString();
            }
        }));
        EXPECT_EQ(reason, row.reason);
        EXPECT_EQ(QFileInfo(Path()).isFile(), wasFile);
        EXPECT_EQ(QFileInfo(Path()).size(), size);
    }
}

// Records the keys written and fails at one of them.
class FailingIniFile : public TCustomIniFile {
public:
    explicit FailingIniFile(QString failAt) : TCustomIniFile("fake"), m_failAt(failAt) {}
    QString ReadString(const QString&, const QString&, const QString& d) const override {
        return d;
    }
    // Records the key before checking it, so the failing key is the last entry in m_written. The
    // section plays no part in the match.
    void WriteString(const QString& section, const QString& key, const QString&) override {
        m_written.push_back((section + "/" + key).toStdString());
        if (key == m_failAt)
            throw EIniFileException(u"failed");
    }
    QStringList ReadSection(const QString&) const override { return {}; }
    QStringList ReadSections() const override { return {}; }
    void EraseSection(const QString&) override {}
    void DeleteKey(const QString&, const QString&) override {}
    void UpdateFile() override {}

    std::vector<std::string> m_written;

private:
    QString m_failAt;
};

TEST_F(SettingsFileTest, WritesAfterAFailedOneAreNotAttempted) {
    FailingIniFile ini("Left");
    EXPECT_THROW(WriteWindowBounds(&ini, {}), EIniFileException);
    // Top succeeds and Left throws; Height and Width must not appear, which shows that the
    // exception ends the series.
    EXPECT_EQ(ini.m_written, (std::vector<std::string>{"Position/Top", "Position/Left"}));
}

// The decimals setting as Calculate sees it through the file.
struct DecimalsRow {
    const char* name;
    const char* file; // nullptr: no settings file
    // The distance text expected afterwards; "old" means that Calculate stored no result.
    const char* distance;
    // The expected exception text, empty where the calculation succeeds.
    const char* error;
};

class DecimalsSetting : public SettingsFileTest, public testing::WithParamInterface<DecimalsRow> {};

// Supplies odometer texts whose difference is 1345.6 - 1000 = 345.6, a value that shows rounding
// as well as padding. Other inputs read "1" so that they parse as numbers, and of the results only
// the distance is kept.
class OneField : public IFuelFields {
public:
    QString FieldText(FuelField field) const override {
        switch (field) {
        case FuelField::begodo:
            return "1000";
        case FuelField::endodo:
            return "1345.6";
        case FuelField::distance:
            return m_distance;
        default:
            return "1";
        }
    }
    void SetFieldText(FuelField field, const QString& text) override {
        if (field == FuelField::distance)
            m_distance = text;
    }
    // Starts as a text no calculation yields, so an untouched field can be told from a written
    // one.
    QString m_distance = "old";
};

TEST_P(DecimalsSetting, DecidesTheDecimalsOfTheResults) {
    const auto& row = GetParam();
    if (row.file)
        Fixture(row.file);
    TIniFile ini(Path());
    OneField fields;
    std::string error;
    try {
        // The setting is handed over as a callback, so an error raised while fetching or
        // converting it surfaces from Calculate and is caught here.
        Calculate(fields, [&] { return ReadDecimalsText(&ini); });
    } catch (const Exception& e) {
        error = e.what();
    }
    EXPECT_EQ(error, row.error);
    EXPECT_EQ(fields.m_distance.toStdString(), row.distance);
}

// For 345.6, a setting of 0 rounds to 346 and a quoted 3 pads to 345.600. A missing file, a
// missing key and the out-of-range 25 all give two decimals. A key that is present but empty is
// not treated as missing: like the word two, it raises an error and leaves the distance alone.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, DecimalsSetting,
    testing::ValuesIn(std::vector<DecimalsRow>{
        {"no_file", nullptr, "345.60", ""},
        {"no_key", "[Settings]\nOther=1\n", "345.60", ""},
        {"zero", "[settings]\ndecimal = 0\n", "346", ""},
        {"quoted", "[Settings]\nDecimal=\"3\"\n", "345.600", ""},
        {"out_of_range", "[Settings]\nDecimal=25\n", "345.60", ""},
        {"empty_value", "[Settings]\nDecimal=\n", "old", "'' is not a valid integer value"},
        {"not_a_number", "[Settings]\nDecimal=two\n", "old", "'two' is not a valid integer value"},
    }),
    RowName());

} // namespace
