#pragma once

#include <QString>

#include <vector>

// What `kdlc-lng check FILE` printed, as the preview shows it: the problems by line.

struct TCheckProblem {
    int Line = 0; // 0 for the file as a whole
    QString Message;
};

struct TCheckReport {
    bool Checked = false; // false: the check gave no report, and Failure says why
    std::vector<TCheckProblem> Problems;
    QString Failure;
};

// The report of a check of the file named `fileName` on the command line, from its standard
// output and error and its exit code: 0 clean, 1 problems (a line "FILE:LINE: message" or
// "FILE: message" each), 2 a file that could not be read (the reason on standard error);
// anything else, or problems promised and none printed, is a failure of the check itself.
TCheckReport ReadCheckReport(const QString& fileName, const QString& output, const QString& errors,
                             int exitCode);

// "12: message", or the message alone for the whole file.
QString FormatCheckProblem(const TCheckProblem& problem);
