/*
 * Pins down which strings count as currency codes, how many decimals each currency has and which
 * symbol a user's locale shows. IsCurrencyCode and CurrencyDecimals are given the same strings, so
 * the two cannot drift apart on them, and a sweep over Qt's locales checks that the codes cover
 * what Qt can name. Symbols are looked up by code and user locale together, because the dollar is
 * $ seen from Germany but US$ from Brazil.
 */
#include "fuellog/units/Currency.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using TableRows::PrintTo;

struct DecimalsCase {
    const char* name;
    const char* code;
    // Empty for a string that is no currency code. Zero is a real answer, as for the yen, so the
    // tests ask has_value() and not whether the number is zero.
    std::optional<int> decimals;
};

const DecimalsCase kDecimals[] = {
    {"euro", "EUR", 2},
    {"US dollar", "USD", 2},
    {"Swiss franc", "CHF", 2},
    {"yen", "JPY", 0},
    {"won", "KRW", 0},
    {"Icelandic krona", "ISK", 0},
    {"Chilean peso", "CLP", 0},
    {"dong", "VND", 0},
    {"CFA franc", "XOF", 0},
    {"Bahraini dinar", "BHD", 3},
    {"Kuwaiti dinar", "KWD", 3},
    {"Omani rial", "OMR", 3},
    {"Jordanian dinar", "JOD", 3},
    {"Tunisian dinar", "TND", 3},
    {"Iraqi dinar", "IQD", 3},
    {"Libyan dinar", "LYD", 3},
    {"Chilean unit of account", "CLF", 4},
    {"kuna, withdrawn but still in older logs", "HRK", 2},
    {"small letters", "eur", {}},
    {"a capital first", "Eur", {}},
    {"two letters", "EU", {}},
    {"four letters", "EURO", {}},
    {"a space before", " EUR", {}},
    {"a space after", "EUR ", {}},
    {"digits", "978", {}},
    {"a symbol", "€", {}},
    {"gold, no currency to pay in", "XAU", {}},
    {"no currency", "XXX", {}},
    {"letters that name none", "ABC", {}},
    {"empty", "", {}},
};

class CurrencyCodes : public testing::TestWithParam<DecimalsCase> {};

TEST_P(CurrencyCodes, AreKnownWithTheirMinorUnit) {
    const DecimalsCase& c = GetParam();
    // Decoded as UTF-8 for the row with the euro sign, whose three bytes Latin-1 would read as
    // three characters.
    const QString code = QString::fromUtf8(c.code);
    EXPECT_EQ(IsCurrencyCode(code), c.decimals.has_value());
    EXPECT_EQ(CurrencyDecimals(code), c.decimals);
}

INSTANTIATE_TEST_SUITE_P(Currency, CurrencyCodes, testing::ValuesIn(kDecimals), RowName());

// A new vehicle takes its locale's currency, so the table must know each one Qt names.
TEST(CurrencyCodes, KnowEveryLocalesCurrency) {
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
        // Some locales, C among them, name no currency and give an empty string, which is no code
        // to look up.
        if (!code.isEmpty()) {
            // The loop gives a failure no name of its own, so the message carries the locale and
            // the code.
            EXPECT_TRUE(IsCurrencyCode(code))
                << locale.name().toStdString() << " " << code.toStdString();
        }
    }
}

struct SymbolCase {
    const char* name;
    const char* code;
    const char* userLocale;
    const char* symbol; // UTF-8
};

// Where no usable symbol is found the code itself is expected, as for CVE and SLE. That holds even
// for ABC, which IsCurrencyCode refuses: CurrencySymbol hands such a string back unchanged.
const SymbolCase kSymbols[] = {
    {"euro in Germany", "EUR", "de_DE", "€"},
    {"dollar in the US", "USD", "en_US", "$"},
    {"pound in Britain", "GBP", "en_GB", "£"},
    {"franc in Switzerland", "CHF", "de_CH", "CHF"},
    {"yen in Japan", "JPY", "ja_JP", "￥"},
    {"euro from Britain", "EUR", "en_GB", "€"},
    {"dollar from Germany", "USD", "de_DE", "$"},
    // Portuguese locales that pay in dollars write US$.
    {"dollar from Brazil, as Portuguese writes it", "USD", "pt_BR", "US$"},
    // English in Switzerland has no symbol for the franc: another locale's is taken.
    {"franc from a locale without its symbol", "CHF", "en_CH", "CHF"},
    {"escudo, whose locales show only an invisible mark", "CVE", "pt_CV", "CVE"},
    {"a code no locale uses", "SLE", "de_DE", "SLE"},
    {"a code that is none", "ABC", "en_US", "ABC"},
};

class CurrencySymbols : public testing::TestWithParam<SymbolCase> {};

TEST_P(CurrencySymbols, ComeFromTheNearestLocale) {
    const SymbolCase& c = GetParam();
    EXPECT_EQ(
        CurrencySymbol(QString::fromLatin1(c.code), QLocale(QString::fromLatin1(c.userLocale))),
        QString::fromUtf8(c.symbol));
}

INSTANTIATE_TEST_SUITE_P(Currency, CurrencySymbols, testing::ValuesIn(kSymbols), RowName());

} // namespace
