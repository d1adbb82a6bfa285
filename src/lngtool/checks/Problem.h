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
    // What else the line causes (texts it makes too large for their controls), shown under
    // the message, so that one line that does much harm is reported once.
    QStringList Details{};
    // True when the line causes the problem without setting what shows it, as a larger font
    // clips the text of another line: it is folded under the line's own problem.
    bool Consequence = false;
};

using TProblems = std::vector<TProblem>;
