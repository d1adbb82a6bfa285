#pragma once

#include <QLocale>
#include <QString>

// Qt's own texts (the file dialogs, standard buttons, the context menus of edits) in the
// program's language, from Qt's catalogues in Qt's translations folder ("qtbase_fr.qm").
// Message dialogs of the toolkit take their captions from the string table, not from here.

// The folder Qt's catalogues are installed in.
QString QtTranslationsFolder();

// Makes Qt speak `locale`'s language: installs Qt's catalogue for it in the application in
// place of the one installed before, and returns true. English, the C locale and a language
// Qt has no catalogue for install none (Qt's texts are English), and false is returned.
// Without a QCoreApplication nothing is installed.
bool UseQtTranslations(const QLocale& locale);
