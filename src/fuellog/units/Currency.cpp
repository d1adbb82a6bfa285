#include "fuellog/units/Currency.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

struct TMinorUnits {
    int Decimals;
    const char* Codes; // separated by spaces
};

// ISO 4217 codes by the number of decimals of their minor unit. Most currencies have 2; the
// few that have none or 3 (or 4, for two units of account) are listed apart.
const TMinorUnits kMinorUnits[] = {
    {0, "BIF CLP DJF GNF ISK JPY KMF KRW PYG RWF UGX UYI VND VUV XAF XOF XPF"},
    {2, "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BMD BND BOB BOV BRL BSD BTN "
        "BWP BYN BZD CAD CDF CHE CHF CHW CNY COP COU CRC CUP CVE CZK DKK DOP DZD EGP ERN ETB "
        "EUR FJD FKP GBP GEL GHS GIP GMD GTQ GYD HKD HNL HRK HTG HUF IDR ILS INR IRR JMD KES "
        "KGS KHR KPW KYD KZT LAK LBP LKR LRD LSL MAD MDL MGA MKD MMK MNT MOP MRU MUR MVR MWK "
        "MXN MXV MYR MZN NAD NGN NIO NOK NPR NZD PAB PEN PGK PHP PKR PLN QAR RON RSD RUB SAR "
        "SBD SCR SDG SEK SGD SHP SLE SLL SOS SRD SSP STN SVC SYP SZL THB TJS TMT TOP TRY TTD "
        "TWD TZS UAH USD USN UYU UZS VED VES WST XCD XCG YER ZAR ZMW ZWG"},
    {3, "BHD IQD JOD KWD LYD OMR TND"},
    {4, "CLF UYW"},
};

const QHash<QString, int>& DecimalsByCode() {
    static const QHash<QString, int> byCode = [] {
        QHash<QString, int> decimals;
        for (const TMinorUnits& group : kMinorUnits) {
            const QStringList codes = QString::fromLatin1(group.Codes).split(QLatin1Char(' '));
            for (const QString& code : codes)
                decimals.insert(code, group.Decimals);
        }
        return decimals;
    }();
    return byCode;
}

// Some locales' data has an empty symbol for their currency, or only an invisible mark (a
// zero-width space for the escudo); such a symbol would show an amount with no currency.
bool IsVisible(const QString& symbol) {
    return std::any_of(symbol.begin(), symbol.end(),
                       [](QChar c) { return c.isLetterOrNumber() || c.isSymbol(); });
}

// The symbol `locale` gives `code`, or an empty text when its currency is another one or its
// symbol shows nothing.
QString SymbolIn(const QLocale& locale, const QString& code) {
    if (locale.currencySymbol(QLocale::CurrencyIsoCode) != code)
        return {};
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    return IsVisible(symbol) ? symbol : QString();
}

QString SymbolInAny(const QList<QLocale>& locales, const QString& code) {
    for (const QLocale& locale : locales) {
        const QString symbol = SymbolIn(locale, code);
        if (!symbol.isEmpty())
            return symbol;
    }
    return {};
}

} // namespace

QStringList CurrencyCodes() {
    QStringList codes = DecimalsByCode().keys();
    codes.sort();
    return codes;
}

bool IsCurrencyCode(const QString& code) {
    return DecimalsByCode().contains(code);
}

std::optional<int> CurrencyDecimals(const QString& code) {
    const auto found = DecimalsByCode().constFind(code);
    if (found == DecimalsByCode().constEnd())
        return std::nullopt;
    return *found;
}

int MoneyDecimals(const QString& code) {
    constexpr int kUsualDecimals = 2;
    return CurrencyDecimals(code).value_or(kUsualDecimals);
}

QString CurrencySymbol(const QString& code, const QLocale& userLocale) {
    static const QList<QLocale> everyLocale =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QString symbol = SymbolIn(userLocale, code);
    if (symbol.isEmpty()) {
        symbol = SymbolInAny(QLocale::matchingLocales(userLocale.language(), QLocale::AnyScript,
                                                      QLocale::AnyTerritory),
                             code);
    }
    if (symbol.isEmpty())
        symbol = SymbolInAny(everyLocale, code);
    return symbol.isEmpty() ? code : symbol;
}

QString MoneySymbol(const QString& code, const QLocale& userLocale) {
    return code.isEmpty() ? QString() : CurrencySymbol(code, userLocale);
}
