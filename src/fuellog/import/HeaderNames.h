#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// A column name as the importer compares it: "  Odo (km) " is "odo" with "km" in brackets,
// "Price (optional)" is "price" with "optional". Letter case, blanks around the name and runs
// of blanks inside it do not count.
struct THeaderName {
    QString Name;          // lower case
    QStringList Bracketed; // what stood in parentheses, lower case, in order
};

THeaderName NormaliseHeader(QStringView text);
