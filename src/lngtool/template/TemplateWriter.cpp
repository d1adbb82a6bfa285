#include "lngtool/template/TemplateWriter.h"

#include "lngtool/FormSet.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/ValueEncoding.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TForm.h"

namespace {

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

} // namespace

QString BuildLanguageFile(const TFormSet& forms, const QString& heading,
                          const TTextTransform& transform) {
    QString out;
    for (const QString& line : heading.split(u'\n'))
        out += QStringLiteral("; ") + line + u'\n';
    for (int i = 0; i < forms.Count(); ++i) {
        if (TFormSet::IsTranslated(forms.BuiltIn(i)))
            AppendFormSection(forms.BuiltIn(i), transform, out);
    }
    out += u'[' + ResourceStringsSection() + QStringLiteral("]\n");
    for (const TResourceEntry& entry : ResourceEntries())
        out += entry.Key + u'=' + EncodeQuotedLiteral(transform(entry.Text)) + u'\n';
    return out;
}
