#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// A vehicle's currency, kept as its ISO 4217 code ("EUR"): three capital letters that name a
// currency of the program's own table. The table holds the currencies in use, with the few
// lately withdrawn that locale data and older logs still name (HRK, SLL); it leaves out the
// codes of metals, drawing rights and testing, in which no fuel is paid.

// Every code of the table, in alphabetical order: for a list to choose from.
QStringList CurrencyCodes();

// Whether `code` is such a code, exactly ("eur" and " EUR" are not).
bool IsCurrencyCode(const QString& code);

// The decimals an amount of the currency is written with (its ISO 4217 minor unit: 2 for
// EUR, 0 for JPY, 3 for KWD); nothing for a code that is not known.
std::optional<int> CurrencyDecimals(const QString& code);

// The decimals money of `code` is shown with: CurrencyDecimals, else 2, as for a code that is
// not known or for no currency at all.
int MoneyDecimals(const QString& code);

// CurrencySymbol of `code`, or nothing for no currency (an empty code).
QString MoneySymbol(const QString& code, const QLocale& userLocale = QLocale());

// The symbol shown with an amount ("€", "$", "CHF"): that of the user's locale when its
// currency is `code`, else that of another locale of the user's language whose currency it
// is, else that of any such locale; the code itself when no locale has a symbol for it.
QString CurrencySymbol(const QString& code, const QLocale& userLocale = QLocale());
