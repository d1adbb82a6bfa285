/*
 * Feeds ReadCheckReport the standard output, the error output and the exit code of a check, one
 * table row at a time, and compares the report it builds. Problems are compared in the wording of
 * FormatCheckProblem, so the rows fix both the parsing and the text shown.
 */
#include "app/preview/CheckReport.h"

#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;

// The path holds a colon and a space, so cutting an output line at its first colon would split the
// path instead of finding the line number.
const QString kFile = QStringLiteral("/home/ann/my: texts/French.lng");

struct CheckReportRow {
    const char* name;
    QString output;
    QString errors;
    int exitCode;
    bool checked;
    QStringList problems; // as the panel lists them
    QString failure;      // a part of it
};

class CheckReport : public testing::TestWithParam<CheckReportRow> {};

TEST_P(CheckReport, ListsEachProblemByItsLine) {
    const CheckReportRow& row = GetParam();
    const TCheckReport report = ReadCheckReport(kFile, row.output, row.errors, row.exitCode);
    EXPECT_EQ(report.Checked, row.checked);
    QStringList problems;
    for (const TCheckProblem& problem : report.Problems)
        problems += FormatCheckProblem(problem);
    EXPECT_EQ(problems, row.problems);
    EXPECT_TRUE(report.Failure.contains(row.failure)) << report.Failure.toStdString();
    // Every string contains the empty one, so the line above proves nothing for a row without a
    // failure; this one makes sure such a row has none.
    EXPECT_EQ(report.Failure.isEmpty(), row.failure.isEmpty());
}

// Colons after the line number belong to the message, as in "12: the text would be clipped: 3: of
// 4". Exit code 1 with no problem printed counts as a failed check, not as a clean file.
INSTANTIATE_TEST_SUITE_P(
    ReadCheckReport, CheckReport,
    testing::ValuesIn(std::vector<CheckReportRow>{
        {"Clean", kFile + ": no problems\n", "", 0, true, {}, ""},
        {"ProblemsByLineAndForTheWholeFile",
         kFile + ":12: the text would be clipped: 3: of 4\n" + kFile +
             ": the file holds no section\n" + kFile + ":3: \"x\" reaches nothing\n",
         "",
         1,
         true,
         {"12: the text would be clipped: 3: of 4", "the file holds no section",
          "3: \"x\" reaches nothing"},
         ""},
        {"OtherLinesAreNotProblems",
         "QStandardPaths: XDG_RUNTIME_DIR not set\n" + kFile + ":7: a problem\n",
         "",
         1,
         true,
         {"7: a problem"},
         ""},
        {"Unreadable",
         "",
         "kdlc-lng: cannot open " + kFile + ": it does not exist\n",
         2,
         false,
         {},
         "cannot open " + kFile + ": it does not exist"},
        {"ProblemsPromisedNonePrinted", "", "kdlc-lng: out of memory\n", 1, false, {}, "code 1"},
        {"Crashed", "", "", -1, false, {}, "code -1"},
    }),
    RowName());

} // namespace
