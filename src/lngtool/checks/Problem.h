#pragma once

#include <QString>
#include <QStringList>

#include <vector>

enum class TProblemKind {
    Fault,    // the program reads something other than what was meant
    Clipped,  // the text is read as meant but the window would cut it off
    Outdated, // the English text changed since the translation was made from it
};

// One thing in a language file that the program would silently get wrong.
struct TProblem {
    int Line = 0; // counted from 1; 0 for the file as a whole
    QString Message;
    TProblemKind Kind = TProblemKind::Fault;
    // More to say, shown under the message, one line each.
    QStringList Details{};
};

using TProblems = std::vector<TProblem>;
