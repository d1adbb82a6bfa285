#include "toolkit/CaseInsensitiveHash.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QString>

#include <cstdint>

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

} // namespace
