// `kdlc-lng check` on the texts of the log window, which the program hands the tool to measure
// with the window's own layout: a text that makes the window clip is reported at its line.

#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;

struct TCheckRow {
    const char* name;
    QByteArray Entries;   // of the main form's section
    const char* Reported; // the line and the start of its message
};

const QByteArray kLong = QByteArray("Wx").repeated(100);

class LogWindowCheck : public testing::TestWithParam<TCheckRow> {};

TEST_P(LogWindowCheck, ATextThatMakesTheWindowClipIsReportedAtItsLine) {
    const TCheckRow& row = GetParam();
    TTempFolder folder;
    folder.Write(QStringLiteral("test.lng"), "[Tmainfrm]\n" + row.Entries);
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(folder.Path());
    tool.start(KDL_LNG_TOOL, {QStringLiteral("check"), QStringLiteral("test.lng")});
    ASSERT_TRUE(tool.waitForFinished(60'000));
    const QString report = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_EQ(tool.exitCode(), 1) << report.toStdString();
    EXPECT_TRUE(report.startsWith(QLatin1String(row.Reported))) << report.toStdString();
    EXPECT_EQ(report.count(u'\n'), 1) << "the one text at fault: " << report.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LogWindowCheck,
    testing::ValuesIn(std::vector<TCheckRow>{
        {"header", "logtexts.Distance='" + kLong + "'\n",
         "test.lng:2: the text would be clipped: the log window's columns are"},
        {"header_of_the_note", "logtexts.Note='" + kLong + "'\n",
         "test.lng:2: the text would be clipped: the log window's columns are"},
        {"second_line_of_a_header", "logtexts.PricePerUnit='Price'#10'" + kLong + "'\n",
         "test.lng:2: the text would be clipped: the log window's columns are"},
        {"mark", "logtexts.Yes='" + kLong + "'\n",
         "test.lng:2: the text would be clipped: the log window's columns are"},
        {"button", "logtexts.Export='" + QByteArray("Wx").repeated(40) + "'\n",
         "test.lng:2: the text would be clipped: the log window's buttons and choices need"},
        {"choice", "logtexts.StatsTo='" + QByteArray("Wx").repeated(40) + "'\n",
         "test.lng:2: the text would be clipped: the log window's buttons and choices need"},
    }),
    RowName());

} // namespace
