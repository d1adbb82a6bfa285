#pragma once

#include <QString>

#include <vector>

// One thing in a language file that the program would silently get wrong.
struct TProblem {
    int Line = 0; // counted from 1; 0 for the file as a whole
    QString Message;
};

using TProblems = std::vector<TProblem>;
