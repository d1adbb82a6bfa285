#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <utility>

// The desktop's languages, most wanted first.
class TDesktopLanguages {
public:
    // The languages Qt gives for `locale` (QLocale::uiLanguages). For QLocale::system() that
    // is the desktop's whole list: on Unix LANGUAGE ("it:fr") when set, else the locale of
    // LC_ALL, LC_MESSAGES or LANG. The C locale ("C", "POSIX": no regional settings) gives
    // none, as gettext ignores LANGUAGE under it. Implicit: one locale is a list.
    TDesktopLanguages(const QLocale& locale = QLocale::c());
    // Exactly these, in this order.
    explicit TDesktopLanguages(QList<QLocale> inOrder) : m_inOrder(std::move(inOrder)) {}

    const QList<QLocale>& InOrder() const { return m_inOrder; }

private:
    QList<QLocale> m_inOrder;
};

// What the program may start in, strongest first: a language asked for on the command line
// for this start only, the one the user chose last time, the languages of the desktop's
// regional settings in their order.
struct TStartLanguageWishes {
    QString CommandLine;
    QString Remembered;
    TDesktopLanguages System;
};

// The language to start in among `available` (the languages folder's, by name): the first
// wish whose file is there, each desktop language matched by its English name ("German") or
// its own ("Deutsch"), with or without its region; else English; else the first available;
// empty when none is. Letter case is ignored throughout, and the name returned is spelt as
// `available` spells it.
QString ChooseStartLanguage(const QStringList& available, const TStartLanguageWishes& wishes);

// The locale of the language a language file is named after, by the same names ("French",
// "français", letter case ignored), its region left to Qt; the C locale for a name that is
// no language's.
QLocale LocaleOfLanguage(const QString& name);
