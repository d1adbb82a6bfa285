/*
 * Writes a catalog as an XLIFF 1.2 or 2.0 document into a string. WriteStart opens the elements
 * around the units, one of the two unit methods writes each unit, and Write closes what is still
 * open. Elements go through Start, which indents them; those that hold text are filled and closed
 * by WriteText, the others by End. Because the XML writer adds attributes only to a start tag that
 * is still open, they must follow Start before any text or child.
 */
#include "lngtool/exchange/XliffWriter.h"

#include <QXmlStreamWriter>

namespace {

// How many UTF-16 units of the character at `at` XML holds as they are: 2 for a character
// beyond the basic plane, 1 for another character XML allows, 0 for one it forbids (controls
// other than tab and line breaks, half of a UTF-16 pair alone, U+FFFE and U+FFFF), which the
// XML writer would drop without a word.
qsizetype XmlCharacterLength(QStringView text, qsizetype at) {
    // The pair D83D DE00 (U+1F600) counts 2, while D83D without a low half after it counts 0. The
    // caller must pass an `at` inside the text.
    const char16_t c = text[at].unicode();
    if (QChar::isHighSurrogate(c))
        return at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 0;
    if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
        return 0;
    return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r' ? 1 : 0;
}

// One UTF-16 unit as four digits, so U+0001 gives 0001.
QString Hex(QChar c) {
    return QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
}

// Serves a single Write call. The catalog is held by reference and must outlive the writer.
class TXliffWriter {
public:
    TXliffWriter(const TTranslationCatalog& catalog, bool version2, bool asTemplate)
        : m_catalog(catalog), m_version2(version2), m_template(asTemplate), m_xml(&m_out) {}

    QString Write();

private:
    void WriteStart();
    // Starts an element on a line of its own. Indentation is written by hand: an automatic
    // one would also go between a text's first inline code and the element holding it.
    void Start(const QString& element, int depth);
    void End(int depth);
    void WriteUnit12(const TTranslationUnit& unit);
    void WriteUnit20(const TTranslationUnit& unit, int number);
    void WriteText(const QString& text);
    // An untranslated unit gets no target element rather than an empty one, and a template gets
    // none even where the catalog holds a translation.
    bool HasTarget(const TTranslationUnit& unit) const {
        return !m_template && !unit.Translation.isEmpty();
    }
    // "und" is the language tag for undetermined; TXliffReader::ReadLanguage skips it, so an
    // unknown code is still empty after a round trip.
    QString TargetLanguage() const {
        return m_catalog.LanguageCode.isEmpty() ? QStringLiteral("und") : m_catalog.LanguageCode;
    }

    const TTranslationCatalog& m_catalog;
    const bool m_version2;
    const bool m_template;
    // Must stay declared before m_xml, which is constructed with its address.
    QString m_out;
    QXmlStreamWriter m_xml;
    // Counts through the whole document, so that the ph ids of a unit's source and target differ
    // too.
    int m_inlineCodes = 0;
};

QString TXliffWriter::Write() {
    WriteStart();
    int number = 0;
    for (const TTranslationUnit& unit : m_catalog.Units) {
        if (m_version2)
            WriteUnit20(unit, ++number);
        else
            WriteUnit12(unit);
    }
    // Innermost first: only 1.2 has a body around its units, then file and xliff close in both
    // versions.
    if (!m_version2)
        End(2); // body
    End(1);
    End(0);
    m_xml.writeEndDocument();
    m_out += u'\n';
    return m_out;
}

void TXliffWriter::WriteStart() {
    // Written by hand: the writer names no encoding when it writes into a string.
    m_out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    if (m_version2) {
        m_xml.writeDefaultNamespace(QStringLiteral("urn:oasis:names:tc:xliff:document:2.0"));
        m_xml.writeStartElement(QStringLiteral("xliff"));
        m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
        m_xml.writeAttribute(QStringLiteral("srcLang"), QStringLiteral("en"));
        if (!m_template)
            m_xml.writeAttribute(QStringLiteral("trgLang"), TargetLanguage());
        Start(QStringLiteral("file"), 1);
        m_xml.writeAttribute(QStringLiteral("id"), QStringLiteral("f1"));
        m_xml.writeAttribute(QStringLiteral("original"), QStringLiteral("KDL-Calculator"));
        return;
    }
    m_xml.writeDefaultNamespace(QStringLiteral("urn:oasis:names:tc:xliff:document:1.2"));
    m_xml.writeStartElement(QStringLiteral("xliff"));
    m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    Start(QStringLiteral("file"), 1);
    m_xml.writeAttribute(QStringLiteral("original"), QStringLiteral("KDL-Calculator"));
    m_xml.writeAttribute(QStringLiteral("datatype"), QStringLiteral("plaintext"));
    m_xml.writeAttribute(QStringLiteral("source-language"), QStringLiteral("en"));
    if (!m_template)
        m_xml.writeAttribute(QStringLiteral("target-language"), TargetLanguage());
    Start(QStringLiteral("header"), 2);
    Start(QStringLiteral("tool"), 3);
    m_xml.writeAttribute(QStringLiteral("tool-id"), QStringLiteral("kdlc-lng"));
    m_xml.writeAttribute(QStringLiteral("tool-name"), QStringLiteral("kdlc-lng"));
    m_xml.writeAttribute(QStringLiteral("tool-version"), QStringLiteral(KDL_VERSION));
    // Ended directly, because End would put a line break inside the otherwise empty tool element.
    m_xml.writeEndElement();
    End(2);
    Start(QStringLiteral("body"), 2);
}

void TXliffWriter::WriteUnit12(const TTranslationUnit& unit) {
    Start(QStringLiteral("trans-unit"), 3);
    // The context stands in both attributes: the reader takes resname and falls back to id when
    // that is empty.
    m_xml.writeAttribute(QStringLiteral("id"), unit.Context);
    m_xml.writeAttribute(QStringLiteral("resname"), unit.Context);
    m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    if (HasTarget(unit))
        m_xml.writeAttribute(QStringLiteral("approved"),
                             unit.Fuzzy ? QStringLiteral("no") : QStringLiteral("yes"));
    Start(QStringLiteral("source"), 4);
    WriteText(unit.Source);
    if (HasTarget(unit)) {
        Start(QStringLiteral("target"), 4);
        m_xml.writeAttribute(QStringLiteral("state"),
                             unit.Fuzzy ? QStringLiteral("needs-review-translation")
                                        : QStringLiteral("translated"));
        WriteText(unit.Translation);
    }
    // XLIFF 1.2 has the notes after the target, 2.0 before the segments.
    for (const QString& note : unit.Notes) {
        Start(QStringLiteral("note"), 4);
        m_xml.writeAttribute(QStringLiteral("from"), QStringLiteral("developer"));
        WriteText(note);
    }
    End(3);
}

void TXliffWriter::WriteUnit20(const TTranslationUnit& unit, int number) {
    Start(QStringLiteral("unit"), 2);
    // An XLIFF 2.0 id must be a name token, which cannot hold the "|" of a context, so units are
    // numbered from u1 and the context goes into the name.
    m_xml.writeAttribute(QStringLiteral("id"), QStringLiteral("u%1").arg(number));
    m_xml.writeAttribute(QStringLiteral("name"), unit.Context);
    if (!unit.Notes.isEmpty()) {
        Start(QStringLiteral("notes"), 3);
        for (const QString& note : unit.Notes) {
            Start(QStringLiteral("note"), 4);
            m_xml.writeAttribute(QStringLiteral("category"), QStringLiteral("developer"));
            WriteText(note);
        }
        End(3);
    }
    Start(QStringLiteral("segment"), 3);
    const bool hasTarget = HasTarget(unit);
    // An untranslated unit is "initial" as well; the reader makes a unit fuzzy only when it also
    // has a translation, so the two cases stay apart.
    m_xml.writeAttribute(QStringLiteral("state"), !hasTarget || unit.Fuzzy
                                                      ? QStringLiteral("initial")
                                                      : QStringLiteral("translated"));
    Start(QStringLiteral("source"), 4);
    m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    WriteText(unit.Source);
    if (hasTarget) {
        Start(QStringLiteral("target"), 4);
        m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        WriteText(unit.Translation);
    }
    End(3);
    End(2);
}

void TXliffWriter::Start(const QString& element, int depth) {
    m_xml.writeCharacters(u'\n' + QString(depth * 2, u' '));
    m_xml.writeStartElement(element);
}

// Closes the innermost open element, whichever it is; `depth` sets only the indentation and has to
// match the one given to Start.
void TXliffWriter::End(int depth) {
    m_xml.writeCharacters(u'\n' + QString(depth * 2, u' '));
    m_xml.writeEndElement();
}

// The text of the element just started, as characters, with inline codes where XML has no
// character for it; ends the element.
void TXliffWriter::WriteText(const QString& text) {
    // Collects plain characters until an inline code interrupts them. For "a", U+0001, "b",
    // version 1.2 gets a, then a ph element holding 0001, then b; 2.0 gets an empty cp element
    // with hex 0001 in the middle.
    QString run;
    const auto flush = [&] {
        if (!run.isEmpty())
            m_xml.writeCharacters(run);
        run.clear();
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (const qsizetype length = XmlCharacterLength(text, at); length > 0 && c != u'\r') {
            run += text.sliced(at, length);
            // Skips the low half of a pair, which was copied with its high half.
            at += length - 1;
            continue;
        }
        // What was collected has to go out before the code, or the text would change its order.
        flush();
        // XML allows a carriage return, but a parser turns a raw one into a line feed; only as a
        // character reference does it come back unchanged.
        if (c == u'\r') {
            m_xml.writeEntityReference(QStringLiteral("#13"));
        } else if (m_version2) {
            m_xml.writeEmptyElement(QStringLiteral("cp"));
            m_xml.writeAttribute(QStringLiteral("hex"), Hex(c));
        } else {
            m_xml.writeStartElement(QStringLiteral("ph"));
            m_xml.writeAttribute(QStringLiteral("id"), QStringLiteral("c%1").arg(++m_inlineCodes));
            m_xml.writeAttribute(QStringLiteral("ctype"), QStringLiteral("x-char"));
            m_xml.writeCharacters(Hex(c));
            m_xml.writeEndElement();
        }
    }
    flush();
    m_xml.writeEndElement();
}

} // namespace

QString WriteXliff(const TTranslationCatalog& catalog, const QString& version, bool asTemplate) {
    return TXliffWriter(catalog, version == u"2.0", asTemplate).Write();
}
