#pragma once

#include <QStringList>
#include <QStringView>

// The placeholders of a message text as the program fills them, in order: "%s" and "%d";
// "%%" is a literal percent sign and any other "%" stays as written.
QStringList PlaceholdersOf(QStringView text);
