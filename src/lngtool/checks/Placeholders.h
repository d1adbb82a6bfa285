#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The placeholders of a message text as the program fills them, in order: "%s" and "%d";
// "%%" is a literal percent sign and any other "%" stays as written.
QStringList PlaceholdersOf(QStringView text);

// The one rule by which check, export and import judge placeholders. A text whose English
// holds a placeholder is a message the program fills in (what PO files mark "c-format"); any
// other text is shown as written, "%s" and all, so its translation may hold anything.
bool IsMessageText(QStringView english);

// What is wrong with the placeholders of `translation`, a translation of `english`; nullopt
// for a text that is no message. In a message the placeholders must be the English ones in
// the same order (the program fills them in order), and every "%" must start "%s", "%d" or
// "%%": the program would show a lone one as written, but the PO tools read it as a
// placeholder of their own and refuse the file.
std::optional<QString> PlaceholderProblem(QStringView english, QStringView translation);
