/*
 * Looks up a language by its English name in a fixed table and returns its code and gettext plural
 * rule. The table is searched from the top, and a name it lacks gives two empty strings, which
 * callers must expect.
 */
#include "lngtool/exchange/LanguageCodes.h"

namespace {

struct TKnownLanguage {
    const char16_t* Name;
    const char16_t* Code;
    const char16_t* PluralForms;
};

constexpr const char16_t* kOneOther = u"nplurals=2; plural=(n != 1);";
// The rule picks a form by the last digits: 21 gives form 0, 22 gives form 1, and 12 gives form 2,
// because 12 % 100 is neither below 10 nor at least 20.
constexpr const char16_t* kSlavic = u"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && "
                                    u"n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

// The gettext manual's plural rules of the languages translators most often ask for.
constexpr TKnownLanguage kLanguages[] = {
    {u"Czech", u"cs", u"nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;"},
    {u"Danish", u"da", kOneOther},
    {u"Dutch", u"nl", kOneOther},
    {u"English", u"en", kOneOther},
    {u"Finnish", u"fi", kOneOther},
    {u"French", u"fr", u"nplurals=2; plural=(n > 1);"},
    {u"German", u"de", kOneOther},
    {u"Italian", u"it", kOneOther},
    {u"Japanese", u"ja", u"nplurals=1; plural=0;"},
    {u"Polish", u"pl",
     u"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);"},
    {u"Portuguese", u"pt", kOneOther},
    {u"Russian", u"ru", kSlavic},
    {u"Spanish", u"es", kOneOther},
    {u"Swedish", u"sv", kOneOther},
    {u"Ukrainian", u"uk", kSlavic},
};

} // namespace

// The whole name must match, so "french" finds French but "French (Canada)" finds nothing.
TLanguageCode LanguageCodeOf(const QString& languageName) {
    for (const TKnownLanguage& language : kLanguages) {
        if (languageName.compare(QStringView(language.Name), Qt::CaseInsensitive) == 0)
            return {QString::fromUtf16(language.Code), QString::fromUtf16(language.PluralForms)};
    }
    return {};
}
