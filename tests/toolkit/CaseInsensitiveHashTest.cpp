#include "toolkit/components/CaseInsensitiveHash.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

QString FromCodePoint(char32_t codePoint) {
    return QString::fromUcs4(&codePoint, 1);
}

// The indexes rely on one property only: names that compare equal ignoring letter case hash
// alike. Checked for every code point against its case mappings, alone and between letters.
TEST(CaseInsensitiveHash, NamesEqualIgnoringLetterCaseHashAlike) {
    int pairs = 0;
    for (char32_t codePoint = 0; codePoint <= 0x1FFFF; ++codePoint) {
        if (QChar::isSurrogate(codePoint))
            continue;
        for (const char32_t mapped : {QChar::toCaseFolded(codePoint), QChar::toUpper(codePoint),
                                      QChar::toLower(codePoint), QChar::toTitleCase(codePoint)}) {
            if (mapped == codePoint)
                continue;
            const QString original = FromCodePoint(codePoint);
            for (const QString& around : {QString(), QStringLiteral("Ab")}) {
                const QString a = around + original + around;
                const QString b = around.toUpper() + FromCodePoint(mapped) + around.toLower();
                if (a.compare(b, Qt::CaseInsensitive) != 0)
                    continue;
                ++pairs;
                ASSERT_TRUE(CaseInsensitiveEqual(a, b))
                    << "U+" << std::hex << std::uint32_t{codePoint};
                ASSERT_EQ(CaseInsensitiveHash(a), CaseInsensitiveHash(b))
                    << "U+" << std::hex << std::uint32_t{codePoint} << " and U+"
                    << std::uint32_t{mapped};
            }
        }
    }
    EXPECT_GT(pairs, 0);
}

// Surrogates alone, paired, and a pair whose high half stands after another high half.
TEST(CaseInsensitiveHash, SurrogatesHashAsTheCompareReadsThem) {
    const QString a = QStringLiteral("a"), b = QStringLiteral("B");
    const QChar high(0xD801), low(0xDC00), lowSmall(0xDC28);
    const QString texts[] = {
        QString(high),
        QString(low),
        QString(high) + low,
        QString(high) + lowSmall,
        QString(low) + high,
        a + high + b,
        a.toUpper() + high + b.toLower(),
        QString(high) + high + lowSmall,
        QString(high) + high + low,
        QString(lowSmall) + high + low,
        QString(low) + high + low,
    };
    for (const QString& first : texts) {
        for (const QString& second : texts) {
            if (first.compare(second, Qt::CaseInsensitive) == 0) {
                EXPECT_EQ(CaseInsensitiveHash(first), CaseInsensitiveHash(second));
            }
        }
    }
}

// The compare of the indexes must say what QString::compare says, also where a character
// beyond ASCII folds onto an ASCII letter, and for every pair of ASCII characters.
TEST(CaseInsensitiveEqual, AgreesWithTheCompareOfQt) {
    QStringList names = {QString(),      u""_s,
                         u"Caption"_s,   u"CAPTION"_s,
                         u"caption "_s,  u"Captio"_s,
                         u"\u212Aind"_s, u"kind"_s,
                         u"KIND"_s,      u"\u017Fize"_s,
                         u"size"_s,      u"\u00DF"_s,
                         u"ss"_s,        QString::fromUtf16(u"ab\0", 3),
                         u"ab"_s,        u"\U00010400"_s,
                         u"\U00010428"_s};
    // Every ASCII character, and some beyond it, at each place of a word of four units and
    // in the units after it.
    for (char16_t unit = 0; unit < 0x80; ++unit) {
        names.append(QString(QChar(unit)) + u"x"_s);
        for (const qsizetype at : {0, 3, 5})
            names.append(u"aBcDeF"_s.replace(at, 1, QChar(unit)));
    }
    for (const QString& odd : {u"\u212A"_s, u"\u017F"_s, u"\u00C0"_s, u"\u00E0"_s})
        for (const qsizetype at : {0, 3, 5})
            names.append(u"aBcDeF"_s.replace(at, 1, odd));
    names << u"ABCDEF"_s << u"abcdef"_s << u"kBcDeF"_s << u"aBcSeF"_s;
    for (const QString& a : names) {
        for (const QString& b : names) {
            ASSERT_EQ(CaseInsensitiveEqual(a, b), a.compare(b, Qt::CaseInsensitive) == 0)
                << a.toStdString() << " / " << b.toStdString();
        }
    }
}

} // namespace
