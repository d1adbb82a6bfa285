#pragma once

#include <QString>

#include <vector>

enum class TProblemKind {
    Fault,   // the program reads something other than what was meant
    Clipped, // the text is read as meant but the window would cut it off
};

// One thing in a language file that the program would silently get wrong.
struct TProblem {
    int Line = 0; // counted from 1; 0 for the file as a whole
    QString Message;
    TProblemKind Kind = TProblemKind::Fault;
};

using TProblems = std::vector<TProblem>;
