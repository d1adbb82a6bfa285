#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// What the program may start in, strongest first: a language asked for on the command line
// for this start only, the one the user chose last time, the language of the desktop's
// regional settings.
struct TStartLanguageWishes {
    QString CommandLine;
    QString Remembered;
    QLocale System = QLocale::c();
};

// The language to start in among `available` (the languages folder's, by name): the first
// wish whose file is there, the desktop's language matched by its English name ("German")
// or its own ("Deutsch"); else English; else the first available; empty when none is.
// Letter case is ignored throughout, and the name returned is spelt as `available` spells it.
QString ChooseStartLanguage(const QStringList& available, const TStartLanguageWishes& wishes);
