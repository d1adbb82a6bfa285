/*
 * Checks PseudoTranslate in two ways. A table compares exact results for short texts picked for
 * their ampersands, percent signs and line breaks. A second test builds a whole language file with
 * PseudoTranslate as the transform, reads it back through TbsINIFile and compares each resource
 * text with its English by property: placeholders, accelerator, line breaks and length.
 */
#include "ToolFixture.h"

#include "lngtool/TemplateEntries.h"
#include "lngtool/checks/Placeholders.h"
#include "lngtool/template/PseudoTranslation.h"
#include "lngtool/template/TemplateWriter.h"
#include "localisation/bsStrUtils.h"
#include "localisation/store/bsINIFile.h"
#include "support/TableRows.h"

namespace {

using TableRows::PrintTo;

struct PseudoCase {
    const char* Name;
    const char16_t* Text;
    const char16_t* Expected;
};

// The filler cycles "\u00E0\u00E9\u00EE\u00F6\u00FC\u00F1\u00E7\u00FD" and takes 35 % of the
// line's length, rounded up.
const PseudoCase kPseudoCases[] = {
    {"EmptyStaysEmpty", u"", u""},
    {"AccentsTheChosenLettersOnly", u"aceinouy ACEINOUY bdf",
     u"[\u00E0\u00E7\u00E9\u00EE\u00F1\u00F6\u00FC\u00FD \u00C0\u00C7\u00C9\u00CE\u00D1\u00D6"
     u"\u00DC\u00DD bdf \u00E0\u00E9\u00EE\u00F6\u00FC\u00F1\u00E7\u00FD]"},
    {"OneLetterGrowsByOne", u"x", u"[x \u00E0]"},
    {"AcceleratorKeepsItsLetter", u"N&o to All",
     u"[\u00D1&o t\u00F6 \u00C0ll \u00E0\u00E9\u00EE\u00F6]"},
    {"DoubledAmpersandIsPlain", u"&&a", u"[&&\u00E0 \u00E0\u00E9]"},
    {"AmpersandAtTheEnd", u"R&", u"[R& \u00E0]"},
    {"PlaceholdersUntouched", u"%s a %d%%", u"[%s \u00E0 %d%% \u00E0\u00E9\u00EE\u00F6]"},
    {"LonePercentIsPlain", u"5%a", u"[5%\u00E0 \u00E0\u00E9]"},
    {"EveryLineGrowsAndBreaksStay", u"ab\r\ncd\n\nef\r",
     u"[\u00E0b \u00E0\r\n\u00E7d \u00E0\n\n\u00E9f \u00E0\r]"},
};

class PseudoTranslation : public testing::TestWithParam<PseudoCase> {};

// The expected filler follows from the length of the source line, ampersands included: "N&o to
// All" has 10 characters, 35 % of that is 3.5, so four filler letters stand before the closing
// bracket.
TEST_P(PseudoTranslation, Translates) {
    EXPECT_EQ(PseudoTranslate(QString::fromUtf16(GetParam().Text)),
              QString::fromUtf16(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, PseudoTranslation, testing::ValuesIn(kPseudoCases), RowName());

// The character after the first single "&", or none: the key that selects the control.
QChar AcceleratorOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1];
        // Skips the second half of a doubled "&", so that it is not taken for the start of a new
        // pair. In "&&&x" the search goes on at the third "&" and returns "x"; in "&&a" it finds
        // nothing.
        ++i;
    }
    return QChar();
}

using PseudoFileTest = ToolTest;

TEST_F(PseudoFileTest, KeepsEveryPlaceholderAndAcceleratorOfTheBuiltInTexts) {
    const QString text = BuildLanguageFile(Forms(), QStringLiteral("Pseudo"), PseudoTranslate);
    const TbsINIFile store(QStringLiteral("pseudo.lng"), text.toUtf8());
    for (const TResourceEntry& entry : ResourceEntries()) {
        SCOPED_TRACE(entry.Key.toStdString());
        const QString pseudo =
            DecodeQuotedLiteral(store.ReadString(ResourceStringsSection(), entry.Key, {}));
        EXPECT_NE(pseudo, entry.Text);
        EXPECT_EQ(PlaceholdersOf(pseudo), PlaceholdersOf(entry.Text));
        EXPECT_EQ(AcceleratorOf(pseudo), AcceleratorOf(entry.Text));
        EXPECT_EQ(pseudo.count(u'\n'), entry.Text.count(u'\n'));
        // The integer division rounds down, so this is a lower bound: a text of 10 characters must
        // reach at least 13.
        EXPECT_GE(pseudo.size(), entry.Text.size() * 135 / 100);
    }
}

} // namespace
