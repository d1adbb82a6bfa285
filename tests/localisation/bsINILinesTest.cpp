#include "localisation/store/bsINILines.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString Unit(char16_t unit) {
    return QString(QChar(unit));
}

struct FoldPair {
    QString a;
    QString b;
};

// Characters the full rule folds (or leaves alone) beside ASCII ones: the Kelvin sign and
// the long s fold to ASCII letters, final and capital sigma to one letter, a letter outside
// the basic plane as a surrogate pair, lone surrogates to themselves, dotted I and sharp s
// to no ASCII letter; "@", "[", "`" and "{" lie just outside the ASCII letters.
const FoldPair kPairs[] = {
    {u"\u212A"_s, u"k"_s},
    {u"\u017F"_s, u"S"_s},
    {u"\u03A3"_s, u"\u03C2"_s},
    {u"\u00C9"_s, u"\u00E9"_s},
    {u"\U00010400"_s, u"\U00010428"_s},
    {u"\U00010400"_s, Unit(0xD801)},
    {Unit(0xD801), Unit(0xD801)},
    {Unit(0xDC00), Unit(0xDC00)},
    {u"\u0130"_s, u"i"_s},
    {u"\u00DF"_s, u"ss"_s},
    {u"@"_s, u"`"_s},
    {u"["_s, u"{"_s},
    {u"Z"_s, u"z"_s},
    {u"A"_s, u"a"_s},
    {u"q"_s, u"r"_s},
};

// Word-at-a-time folding takes four ASCII units at once and anything else one by one: each
// pair is tried at every offset within a group of four and with every length of ASCII text
// after it, so the two ways meet at every boundary. Matching, the folded key and the hash
// must all agree with QString::compare ignoring case.
TEST(FoldedNames, AgreeWithCaseInsensitiveCompareAtEveryOffset) {
    const QString prefixA = u"AbCdEfGh"_s;
    const QString prefixB = u"aBcDeFgH"_s;
    const QString suffixA = u"XyZ[@wvu"_s;
    const QString suffixB = u"xYz[@WVU"_s;
    for (const FoldPair& pair : kPairs) {
        for (qsizetype prefix = 0; prefix <= prefixA.size(); ++prefix) {
            for (qsizetype suffix = 0; suffix <= suffixA.size(); ++suffix) {
                const QString a = prefixA.left(prefix) + pair.a + suffixA.left(suffix);
                const QString b = prefixB.left(prefix) + pair.b + suffixB.left(suffix);
                const bool same = QString::compare(a, b, Qt::CaseInsensitive) == 0;
                SCOPED_TRACE(a.toStdString() + " / " + b.toStdString());
                EXPECT_EQ(NamesMatch(a, b), same);
                EXPECT_EQ(FoldedKey(a) == FoldedKey(b), same);
                EXPECT_EQ(FoldedKey(a).size(), a.size());
                if (same) {
                    EXPECT_EQ(FoldedKeyHash(a, 42), FoldedKeyHash(b, 42));
                }
            }
        }
    }
}

} // namespace
