/*
 * Reads XLIFF bytes into a catalog in one forward pass over the XML stream. Read looks at start
 * tags, takes version and language from them and hands each unit to ReadUnit, which consumes the
 * stream up to the unit's end tag and passes the elements inside to ReadTextElement and ReadText.
 * All methods share one stream position, so attributes and line numbers must be taken before
 * anything moves it on. The version flag has to be set before file and unit tags are interpreted.
 */
#include "lngtool/XliffReader.h"

#include <QXmlStreamReader>

namespace {

class TXliffReader {
public:
    explicit TXliffReader(QByteArrayView bytes) : m_xml(bytes.toByteArray()) {}

    TCatalogReadResult Read();

private:
    void ReadUnit();
    void ReadTextElement(TTranslationUnit& unit, bool& fuzzy, QString& referencedContext);
    QString ReadText();
    void Fail(const QString& message);
    void ReadLanguage(const QString& attribute);
    bool Is(QStringView name) const { return m_xml.name() == name; }
    QString Attribute(const QString& name) const {
        return m_xml.attributes().value(name).toString();
    }

    QXmlStreamReader m_xml;
    TCatalogReadResult m_result;
    bool m_version2 = false;
};

TCatalogReadResult TXliffReader::Read() {
    while (!m_xml.atEnd() && !m_result.Error) {
        if (m_xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (Is(u"xliff")) {
            // Only the first character counts, so "2.0" and "2.1" both read as version 2; a
            // missing version is handled as 1.2.
            m_version2 = Attribute(QStringLiteral("version")).startsWith(u'2');
            if (m_version2)
                ReadLanguage(QStringLiteral("trgLang"));
        } else if (Is(u"file") && !m_version2) {
            ReadLanguage(QStringLiteral("target-language"));
        } else if (Attribute(QStringLiteral("restype")) == u"x-gettext-domain-header") {
            // Tested before the unit names because this header is itself a unit and would
            // otherwise land in the catalog.
            m_xml.skipCurrentElement(); // a PO header that a converter kept as a unit
        } else if (Is(u"trans-unit") || Is(u"unit")) {
            ReadUnit();
        }
    }
    // Broken or truncated XML ends the loops through atEnd and becomes an error only here; units
    // read before it stay in the catalog.
    if (m_xml.hasError() && !m_result.Error)
        Fail(m_xml.errorString());
    // Moves the member out, so Read can be called once per reader.
    return std::move(m_result);
}

void TXliffReader::ReadUnit() {
    TTranslationUnit unit;
    unit.Line = static_cast<int>(m_xml.lineNumber());
    unit.Context = Attribute(m_version2 ? QStringLiteral("name") : QStringLiteral("resname"));
    const QString id = Attribute(QStringLiteral("id"));
    QString referencedContext;
    bool fuzzy = !m_version2 && Attribute(QStringLiteral("approved")) == u"no";
    // A copy, because the reader's name changes with the next token.
    const QString element = m_xml.name().toString();
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::EndElement && m_xml.name() == element)
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The segment is not consumed: the loop goes on to its source and target. One initial
        // segment makes the whole unit fuzzy.
        if (Is(u"segment"))
            fuzzy = fuzzy || Attribute(QStringLiteral("state")) == u"initial";
        else
            ReadTextElement(unit, fuzzy, referencedContext);
    }
    // A converter from PO keeps the context as a reference and numbers the units.
    if (unit.Context.isEmpty())
        unit.Context = referencedContext.isEmpty() && !m_version2 ? id : referencedContext;
    // A unit without a translation is untranslated, not fuzzy; XliffWriter marks such 2.0 units
    // "initial" too.
    unit.Fuzzy = fuzzy && !unit.Translation.isEmpty();
    if (unit.Context.isEmpty())
        return Fail(QStringLiteral("the unit has no name, so its text has no place in the "
                                   "program"));
    m_result.Catalog.Units.push_back(std::move(unit));
}

void TXliffReader::ReadTextElement(TTranslationUnit& unit, bool& fuzzy,
                                   QString& referencedContext) {
    if (Is(u"source")) {
        unit.Source = ReadText();
    } else if (Is(u"target")) {
        const QString state = Attribute(QStringLiteral("state"));
        // Covers states such as "needs-translation" and "needs-review-translation". A target
        // without a state leaves the flag as it was.
        fuzzy = fuzzy || state.startsWith(u"needs-") || state == u"new";
        unit.TranslationLine = static_cast<int>(m_xml.lineNumber());
        unit.Translation = ReadText();
    } else if (Is(u"note")) {
        unit.Notes += ReadText();
    } else if (Is(u"context") && Attribute(QStringLiteral("context-type")) == u"sourcefile") {
        const QString reference = ReadText();
        // A reference without the separator is an ordinary source file, not a context, and is
        // ignored.
        if (reference.contains(kContextSeparator))
            referencedContext = reference;
    }
}

// The text of the current element up to its end: characters as they are, inline codes of
// characters XML cannot hold as those characters, the text inside other inline elements.
QString TXliffReader::ReadText() {
    QString text;
    // Counts the open elements, the current one included: in <source>a<g>b</g></source> it goes 1,
    // 2, 1, 0 and the text is "ab".
    int depth = 1;
    while (depth > 0 && !m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::Characters || token == QXmlStreamReader::EntityReference) {
            text += m_xml.text();
        } else if (token == QXmlStreamReader::StartElement && Is(u"cp")) {
            text +=
                QChar(static_cast<char16_t>(Attribute(QStringLiteral("hex")).toUInt(nullptr, 16)));
            // Consumes the end tag of the code as well, so depth stays unchanged; readElementText
            // does the same for "ph" below.
            m_xml.skipCurrentElement();
        } else if (token == QXmlStreamReader::StartElement && Is(u"ph") &&
                   Attribute(QStringLiteral("ctype")) == u"x-char") {
            text += QChar(static_cast<char16_t>(m_xml.readElementText().toUInt(nullptr, 16)));
        } else if (token == QXmlStreamReader::StartElement) {
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return text;
}

void TXliffReader::ReadLanguage(const QString& attribute) {
    const QString language = Attribute(attribute);
    // "und" is what XliffWriter puts for an unknown code, so it must not be stored as a language.
    if (language != u"und")
        m_result.Catalog.LanguageCode = language;
}

void TXliffReader::Fail(const QString& message) {
    // The first error wins; once set, it also ends the loop in Read.
    if (!m_result.Error)
        m_result.Error = TProblem{static_cast<int>(m_xml.lineNumber()), message};
}

} // namespace

TCatalogReadResult ReadXliff(QByteArrayView bytes) {
    return TXliffReader(bytes).Read();
}
