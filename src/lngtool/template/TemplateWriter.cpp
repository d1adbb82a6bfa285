/*
 * Writes a complete language file from the program's built-in texts, each passed through the
 * caller's transform. BuildLanguageFile puts the heading first as comments, then a section for
 * each translated form, the desktop entry and the resource strings, all appended to one string.
 * The transform runs before the encoding, so it sees the text as it reads and not its written
 * form.
 */
#include "lngtool/template/TemplateWriter.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/ValueEncoding.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TForm.h"

namespace {

// Takes the entry by value, as its text is overwritten here. Lines are transformed one by one, so
// their number stays the same.
QString TransformedValue(TTemplateEntry entry, const TTextTransform& transform) {
    if (entry.Kind == TEntryKind::Lines) {
        for (QString& line : entry.Lines)
            line = transform(line);
    } else {
        entry.Text = transform(entry.Text);
    }
    return EncodedValue(entry);
}

void AppendFormSection(TForm& form, const TTextTransform& transform, QString& out) {
    out += u'[' + ClassNameOf(&form) + QStringLiteral("]\n");
    for (const TTemplateEntry& entry : FormEntries(&form))
        out += entry.Key + u'=' + TransformedValue(entry, transform) + u'\n';
    out += u'\n';
}

// Each word of a list on its own, so a transform keeps the separators where they were.
QString TransformedText(const TDesktopEntryText& text, const TTextTransform& transform) {
    if (!text.IsList)
        return transform(text.Text);
    QStringList words = text.Text.split(kDesktopListSeparator);
    for (QString& word : words) {
        // Two separators in a row, or one at the end, yield an empty word; leaving it empty lets
        // join restore the list's shape.
        if (!word.isEmpty())
            word = transform(word);
    }
    return words.join(kDesktopListSeparator);
}

void AppendDesktopEntrySection(const TTextTransform& transform, QString& out) {
    out += u'[' + DesktopEntrySection() + QStringLiteral("]\n");
    for (const TDesktopEntryText& text : DesktopEntryTexts())
        out += text.Key + u'=' + EncodeQuotedLiteral(TransformedText(text, transform)) + u'\n';
    out += u'\n';
}

} // namespace

QString BuildLanguageFile(const TFormSet& forms, const QString& heading,
                          const TTextTransform& transform) {
    QString out;
    // Every line needs its own "; " to stay a comment. An empty heading still gives one such line.
    for (const QString& line : heading.split(u'\n'))
        out += QStringLiteral("; ") + line + u'\n';
    for (int i = 0; i < forms.Count(); ++i) {
        if (TFormSet::IsTranslated(forms.BuiltIn(i)))
            AppendFormSection(forms.BuiltIn(i), transform, out);
    }
    AppendDesktopEntrySection(transform, out);
    out += u'[' + ResourceStringsSection() + QStringLiteral("]\n");
    for (const TResourceEntry& entry : ResourceEntries())
        out += entry.Key + u'=' + EncodeQuotedLiteral(transform(entry.Text)) + u'\n';
    return out;
}
