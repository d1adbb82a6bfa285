/*
 * Turns a catalog into the text of a PO or POT file. WritePo puts the header entry first, then one
 * entry per unit in catalog order. Both build their quoted strings through EscapePoText, so a raw
 * line break in a field only ever ends a line of it; Unit relies on that when it splits a field to
 * prefix its lines. A template leaves out what belongs to one language: its name, code, plural
 * rule, revision date, translations and fuzzy marks.
 */
#include "lngtool/exchange/PoWriter.h"

#include "lngtool/shots/PictureNotes.h"

namespace {

QString Escaped(QChar c) {
    switch (c.unicode()) {
    case u'\\':
        return QStringLiteral("\\\\");
    case u'"':
        return QStringLiteral("\\\"");
    case u'\t':
        return QStringLiteral("\\t");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\n':
        return QStringLiteral("\\n");
    default:
        break;
    }
    // Three digits even for small codes, because ParsePoString reads up to three: U+0001 before a
    // "7" becomes \0017 and reads back as those two characters, while \17 would be the single
    // character 15.
    if (c.unicode() < 32 || c.unicode() == 127)
        return u'\\' + QString::number(c.unicode(), 8).rightJustified(3, u'0');
    return c;
}

// `keyword "text"`, or for a text of several lines `keyword ""` and one line per piece.
QString Field(const QString& keyword, const QString& text) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype lf = text.indexOf(u'\n'); lf >= 0; lf = text.indexOf(u'\n', start)) {
        pieces += text.sliced(start, lf + 1 - start);
        start = lf + 1;
    }
    // A text that ends in a line break gets no empty last piece: "a\n" stays one piece on the
    // keyword's line, while "a\nb" gives an empty string, then "a\n", then "b". An empty text has
    // no pieces and gives an empty string.
    if (start < text.size())
        pieces += text.sliced(start);
    if (pieces.size() <= 1)
        return keyword + QStringLiteral(" \"") + EscapePoText(text) + QStringLiteral("\"\n");
    QString out = keyword + QStringLiteral(" \"\"\n");
    for (const QString& piece : pieces)
        out += u'"' + EscapePoText(piece) + QStringLiteral("\"\n");
    return out;
}

// One header field as a continuation line of the header's msgstr. The line break after the value
// belongs to the text and is escaped: Language with fr gives "Language: fr\n".
QString HeaderLine(const QString& name, const QString& value) {
    return u'"' + EscapePoText(name + QStringLiteral(": ") + value + u'\n') +
           QStringLiteral("\"\n");
}

QString Header(const TTranslationCatalog& catalog, bool asTemplate) {
    const QString version = QStringLiteral("KDL-Calculator " KDL_VERSION);
    QString out = asTemplate
                      ? QStringLiteral("# The texts of KDL-Calculator, to translate.\n")
                      : QStringLiteral("# KDL-Calculator in %1.\n").arg(catalog.LanguageName);
    // The empty msgid without a context marks the header entry. The fields after it continue its
    // msgstr, so nothing else may come between them.
    out += QStringLiteral("msgid \"\"\nmsgstr \"\"\n");
    out += HeaderLine(QStringLiteral("Project-Id-Version"), version);
    if (!asTemplate && !catalog.RevisionDate.isEmpty())
        out += HeaderLine(QStringLiteral("PO-Revision-Date"), catalog.RevisionDate);
    // Left for the translator's editor to fill in.
    out += HeaderLine(QStringLiteral("Last-Translator"), QString());
    out += HeaderLine(QStringLiteral("Language-Team"), QString());
    out += HeaderLine(QStringLiteral("Language"), asTemplate ? QString() : catalog.LanguageCode);
    out += HeaderLine(QStringLiteral("MIME-Version"), QStringLiteral("1.0"));
    out += HeaderLine(QStringLiteral("Content-Type"), QStringLiteral("text/plain; charset=UTF-8"));
    out += HeaderLine(QStringLiteral("Content-Transfer-Encoding"), QStringLiteral("8bit"));
    if (!asTemplate && !catalog.PluralForms.isEmpty())
        out += HeaderLine(QStringLiteral("Plural-Forms"), catalog.PluralForms);
    out += HeaderLine(QStringLiteral("X-Generator"), QStringLiteral("kdlc-lng " KDL_VERSION));
    return out;
}

QString Unit(const TTranslationUnit& unit, bool asTemplate) {
    QString out = QStringLiteral("\n");
    for (const QString& note : unit.Notes)
        out += QStringLiteral("#. ") + note + u'\n';
    // Where the pictures of "kdlc-lng shots" show the text, for finding it there.
    if (const QString picture = PictureNote(unit.Context); !picture.isEmpty())
        out += QStringLiteral("#. ") + picture + u'\n';
    // The context once more as a reference: converters that drop msgctxt keep references.
    out += QStringLiteral("#: ") + unit.Context + u'\n';
    QStringList flags;
    if (unit.Fuzzy && !asTemplate)
        flags += QStringLiteral("fuzzy");
    if (unit.CFormat)
        flags += QStringLiteral("c-format");
    if (!flags.isEmpty())
        out += QStringLiteral("#, ") + flags.join(QStringLiteral(", ")) + u'\n';
    if (unit.Fuzzy && !asTemplate && !unit.PreviousSource.isEmpty()) {
        // Field ends in a line break, so the split leaves an empty last piece, which is skipped. A
        // previous text of two lines gives three "#|" lines: the empty msgid string and one for
        // each piece.
        for (const QString& line : Field(QStringLiteral("msgid"), unit.PreviousSource).split(u'\n'))
            out += line.isEmpty() ? QString() : QStringLiteral("#| ") + line + u'\n';
    }
    out += Field(QStringLiteral("msgctxt"), unit.Context);
    out += Field(QStringLiteral("msgid"), unit.Source);
    out += Field(QStringLiteral("msgstr"), asTemplate ? QString() : unit.Translation);
    return out;
}

} // namespace

QString EscapePoText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += Escaped(c);
    return out;
}

QString WritePo(const TTranslationCatalog& catalog, bool asTemplate) {
    QString out = Header(catalog, asTemplate);
    for (const TTranslationUnit& unit : catalog.Units)
        out += Unit(unit, asTemplate);
    return out;
}
