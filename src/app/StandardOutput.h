#pragma once

#include <QString>
#include <QTextStream>

#include <memory>

// Standard output is a file like any other the programs write: a full disk, a file-size limit
// or a reader that closed the pipe early must be reported, not lost in a buffer. Text written
// here goes straight to the file descriptor (through the text stream's buffer only), every
// write is checked, and the first failure is kept for Finish() to report.
class TStandardOutput {
public:
    // `descriptor` is standard output's unless a test names another.
    explicit TStandardOutput(int descriptor = 1);
    ~TStandardOutput();
    TStandardOutput(const TStandardOutput&) = delete;
    TStandardOutput& operator=(const TStandardOutput&) = delete;

    QTextStream& Text() { return m_text; }

    // Sends what is still buffered (here and, for standard output, in the C library's stream);
    // empty when every byte went out, else why not in words a user can act on ("the disk is
    // full"). After a failure nothing more is written.
    QString Finish();

private:
    class TDevice;
    std::unique_ptr<TDevice> m_device;
    QTextStream m_text;
};

// The line a program prints on standard error when its standard output failed:
// "<program>: cannot write to standard output: <reason>\n".
QString StandardOutputFailure(const char* program, const QString& reason);

// Why a write failed with `error` (an errno value), in the words the file writers use.
QString WriteFailureReason(int error);
