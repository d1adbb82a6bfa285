#pragma once

#include "runtime/Exceptions.h"

#include <QString>

// What went wrong with the fuel log's file. The user interface shows Message() (which names
// the file and what happened) or words of its own chosen by Fault(); the file itself is
// never overwritten or deleted because of any of these.
enum class TLogFault {
    CannotOpen,   // missing folder, a folder in the file's place, no access
    NotADatabase, // the file is something else, or a database of another program
    Corrupt,      // a database whose content is damaged
    NewerVersion, // written by a newer version of the program, whose layout this one lacks
    ReadOnly,     // the file or its folder may not be written
    WriteFailed,  // a change could not be saved (a full disk, say); the log is as before
    InUse,        // another program (or window) is changing the log; trying again may work
    BadValue,     // a fill-up the log refuses (no date, say); nothing was written
};

class EFuelLogError : public Exception {
public:
    // `detail` says what happened in words a user can act on.
    EFuelLogError(TLogFault fault, const QString& path, const QString& detail);
    const char* ClassName() const noexcept override { return "EFuelLogError"; }

    TLogFault Fault() const { return m_fault; }
    const QString& Path() const { return m_path; }
    const QString& Detail() const { return m_detail; }
    QString MessageText() const;

private:
    TLogFault m_fault;
    QString m_path;
    QString m_detail;
};
