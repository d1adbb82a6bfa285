#pragma once

#include <QString>
#include <QStringView>

// One quoted string of a PO file, as it stands on a line: the text between the quotes with
// its escapes resolved, or what is wrong with it.
struct TPoString {
    QString Text;
    QString Error; // empty when the string is well-formed
};

// Reads the string that starts `line` (at its opening quote); only blanks may follow it.
TPoString ParsePoString(QStringView line);
