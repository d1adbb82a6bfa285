#include "localisation/TbsCorePolyglot.h"
#include "localisation/bsStrUtils.h"
#include "localisation/store/bsINIFile.h"

#include "CoreFixture.h"
#include "support/QtPrinters.h"

#include <QMap>
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>

using namespace Qt::StringLiterals;

namespace {

const QString kSection = u"ResourceStrings"_s;

// Keys that name an identifier, keys that almost do, and keys that match each other only
// ignoring letter case: blanks and control characters around the number, "_" suffixes,
// repeated numbers, signs, leading zeros, numbers beyond 32 bits, a key holding "=", a
// fullwidth digit and a no-break space (neither of which is a digit or trimmed), and the
// Kelvin sign, which matches "k".
const QString kKeys[] = {
    u"65439"_s,   u"65439_a"_s,    u" 65439_b"_s,   u"65439 _c"_s,    u"\t65439\x01_d"_s,
    u"065439"_s,  u"+65439"_s,     u"65439x"_s,     u"65440_k"_s,     u"65440_\u212A"_s,
    u"65440_K"_s, u"0"_s,          u"00"_s,         u"-0"_s,          u"-1"_s,
    u"-1_x"_s,    u"2147483647"_s, u"2147483648"_s, u"-2147483648"_s, u"-2147483649"_s,
    u"7"_s,       u"7_"_s,         u"7=x"_s,        u"\uFF17"_s,      u"12\u00A0"_s,
    u"12"_s,      u"x"_s,          u""_s,           u"_"_s,           u"1_2_3"_s,
};

// Every identifier a key above names, and some no key names.
const std::int32_t kIdentifiers[] = {65439, 65440, 0, -1,  2147483647, -2147483647 - 1,
                                     7,     12,    1, 123, 65438};

// The text before a key's first "_", without codes 0 to 32 at either end.
QString NumberPart(const QString& key) {
    const qsizetype underscore = key.indexOf(u'_');
    QString number = underscore < 0 ? key : key.left(underscore);
    while (!number.isEmpty() && number.front().unicode() <= 32)
        number.remove(0, 1);
    while (!number.isEmpty() && number.back().unicode() <= 32)
        number.chop(1);
    return number;
}

// The lookup as a scan of the section: its keys in file order, the first whose number part
// is the identifier in decimal, and the value read back under that key.
std::optional<QString> ScanLookup(const TbsINIFile& store, std::int32_t identifier) {
    const QString wanted = QString::number(identifier);
    for (const QString& key : store.ReadSection(kSection)) {
        if (NumberPart(key) == wanted)
            return store.ReadString(kSection, key, QString());
    }
    return std::nullopt;
}

void ExpectSameAsScan(const TbsINIFile& store) {
    for (const std::int32_t identifier : kIdentifiers) {
        const std::optional<QStringView> value = store.ResourceStringValue(identifier);
        ASSERT_EQ(value ? std::optional<QString>(value->toString()) : std::nullopt,
                  ScanLookup(store, identifier))
            << "identifier " << identifier;
    }
}

// A language file whose ResourceStrings sections (two of them, in different letter case)
// and other section hold lines drawn from kKeys, lines without "=", comments and blanks.
QByteArray RandomLanguageFile(std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> pickKey(0, std::size(kKeys) - 1);
    std::uniform_int_distribution<int> pickKind(0, 9);
    QString text;
    for (const QString& section : {u"Other"_s, kSection, u"RESOURCESTRINGS"_s}) {
        text += u'[' + section + u"]\r\n"_s;
        for (int line = 0; line < 25; ++line) {
            const int kind = pickKind(random);
            if (kind == 0)
                text += u"no equals\r\n"_s;
            else if (kind == 1)
                text += u";65439='comment'\r\n\r\n"_s;
            else
                text +=
                    kKeys[pickKey(random)] + u"='"_s + section + QString::number(line) + u"'\r\n"_s;
        }
    }
    return text.toUtf8();
}

// Writes, deletions and erasures between lookups, in the section under other letter cases
// and in another section: after each, every lookup gives what the scan gives.
TEST(ResourceStringIndex, AgreesWithTheScanThroughEdits) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::size_t> pickKey(0, std::size(kKeys) - 1);
    std::uniform_int_distribution<int> pickOperation(0, 19);
    const QString sections[] = {kSection, u"resourcestrings"_s, u"Other"_s};
    std::uniform_int_distribution<std::size_t> pickSection(0, std::size(sections) - 1);
    for (int file = 0; file < 20; ++file) {
        TbsINIFile store(u"x.lng"_s, RandomLanguageFile(random));
        SCOPED_TRACE(file);
        ExpectSameAsScan(store);
        for (int step = 0; step < 60; ++step) {
            const QString& section = sections[pickSection(random)];
            const QString& key = kKeys[pickKey(random)];
            const int operation = pickOperation(random);
            if (operation < 12)
                store.WriteString(section, key, u"'written "_s + QString::number(step) + u'\'');
            else if (operation < 19)
                store.DeleteKey(section, key);
            else
                store.EraseSection(section);
            SCOPED_TRACE(step);
            ExpectSameAsScan(store);
        }
    }
}

using ResourceStringFiles = CoreFixture;

// The core answers from the file it has open: after a language change and after the file
// changed and was opened again, every answer is what a fresh scan of that file gives.
TEST_F(ResourceStringFiles, AnswerAsAFreshScanAfterLanguageAndFileChanges) {
    std::mt19937 random(7);
    QMap<QString, QByteArray> contents;
    for (const QString& language : {u"A"_s, u"B"_s}) {
        contents[language] = RandomLanguageFile(random);
        WriteFile(u"Language/"_s + language + u".lng"_s, contents[language]);
    }
    TbsCorePolyglot& core = Core();
    const auto expectSameAsFreshScan = [&](const QByteArray& content) {
        const TbsINIFile fresh(u"fresh.lng"_s, content);
        for (const std::int32_t identifier : kIdentifiers) {
            std::u16string text = u"untouched";
            const bool found = core.FindResourceString(identifier, text);
            const std::optional<QString> expected = ScanLookup(fresh, identifier);
            ASSERT_EQ(found, expected.has_value()) << "identifier " << identifier;
            ASSERT_EQ(QString::fromStdU16String(text),
                      expected ? DecodeQuotedLiteral(*expected) : u"untouched"_s)
                << "identifier " << identifier;
        }
    };
    expectSameAsFreshScan(contents[core.GetCurrentLanguage()]);
    // Each round changes the file of the language that is not open, then opens it.
    for (int round = 0; round < 10; ++round) {
        const QString other = core.GetCurrentLanguage() == u"A"_s ? u"B"_s : u"A"_s;
        contents[other] = RandomLanguageFile(random);
        WriteFile(u"Language/"_s + other + u".lng"_s, contents[other]);
        core.SelectLanguage(other);
        ASSERT_EQ(core.GetCurrentLanguage(), other);
        SCOPED_TRACE(round);
        expectSameAsFreshScan(contents[other]);
    }
    core.SelectLanguage(QString());
    expectSameAsFreshScan(QByteArray());
}

} // namespace
