#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// The command line of the fuel log's tool, without the program's own name:
//   list [--vehicle NAME]                       the fill-ups, one a line
//   export [--vehicle NAME] [--format ours|lubelogger] [-o FILE] [--force]
//                                               the fill-ups as CSV, to standard output or FILE
//                                               (never over an existing file without --force)
//   import FILE [--vehicle NAME] [--dry-run] [--day-first|--month-first]
//                                               another tracker's or our own CSV, after the
//                                               same preview the log window shows; the dry
//                                               run prints it and writes nothing; the order
//                                               of day and month where no date tells it
// Each takes --log FILE for another log than the program's own. Relative names are taken from
// `WorkingFolder`.
//
// Exit codes: 0 done, 1 rows refused or nothing could be written, 2 bad usage. Reports go to
// `Out`; errors, each "file:line: message" where it has a line, and usage to `Err`.
struct TLogToolContext {
    QString DefaultLog;          // the log the program itself keeps
    bool MakesLogFolder = false; // its folder is made by the first change when missing
    QString WorkingFolder;
    QTextStream& Out;
    QTextStream& Err;
};

int RunLogTool(const QStringList& arguments, const TLogToolContext& context);

// The usage text, for --help and for bad usage.
QString LogToolUsage();
