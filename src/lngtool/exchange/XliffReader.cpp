#include "lngtool/exchange/XliffReader.h"

#include "lngtool/exchange/ExchangeTexts.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace {

// The code that hexadecimal digits such as "1F600" spell; codes beyond Unicode are all given
// as 110000. Nullopt when `hex` is empty or holds anything but hexadecimal digits.
std::optional<char32_t> HexCode(QStringView hex) {
    if (hex.isEmpty())
        return std::nullopt;
    char32_t code = 0;
    for (const QChar c : hex) {
        const int digit = c >= u'0' && c <= u'9'   ? c.unicode() - u'0'
                          : c >= u'a' && c <= u'f' ? c.unicode() - u'a' + 10
                          : c >= u'A' && c <= u'F' ? c.unicode() - u'A' + 10
                                                   : -1;
        if (digit < 0)
            return std::nullopt;
        code = std::min<char32_t>(code * 16 + static_cast<char32_t>(digit), 0x110000);
    }
    return code;
}

// A context that a "sourcefile" context element gives, and the line it stands on.
struct TReferencedContext {
    QString Context;
    int Line = 0;
};

class TXliffReader {
public:
    explicit TXliffReader(QByteArrayView bytes) : m_xml(bytes.toByteArray()) {}

    TCatalogReadResult Read();

private:
    void ReadUnit();
    void ReadTextElement(TTranslationUnit& unit, bool& fuzzy, TReferencedContext& reference);
    QString ReadText();
    void AppendCharacter(QString& text, QStringView hex, const QString& written);
    void Append(QString& text, QStringView piece);
    void ReadDtd();
    void Fail(const QString& message);
    void Fail(const QString& message, int line);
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
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::DTD)
            ReadDtd();
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (Is(u"xliff")) {
            m_version2 = Attribute(QStringLiteral("version")).startsWith(u'2');
            if (m_version2)
                ReadLanguage(QStringLiteral("trgLang"));
        } else if (Is(u"file") && !m_version2) {
            ReadLanguage(QStringLiteral("target-language"));
        } else if (Attribute(QStringLiteral("restype")) == u"x-gettext-domain-header") {
            m_xml.skipCurrentElement(); // a PO header that a converter kept as a unit
        } else if (Is(u"trans-unit") || Is(u"unit")) {
            ReadUnit();
        }
    }
    if (m_xml.hasError() && !m_result.Error)
        Fail(m_xml.errorString());
    return std::move(m_result);
}

void TXliffReader::ReadUnit() {
    TTranslationUnit unit;
    unit.Line = static_cast<int>(m_xml.lineNumber());
    unit.Context = Attribute(m_version2 ? QStringLiteral("name") : QStringLiteral("resname"));
    const QString id = Attribute(QStringLiteral("id"));
    TReferencedContext reference;
    bool fuzzy = !m_version2 && Attribute(QStringLiteral("approved")) == u"no";
    const QString element = m_xml.name().toString();
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::EndElement && m_xml.name() == element)
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (Is(u"segment"))
            fuzzy = fuzzy || Attribute(QStringLiteral("state")) == u"initial";
        else
            ReadTextElement(unit, fuzzy, reference);
    }
    // A converter from PO keeps the context as a reference and numbers the units.
    int contextLine = unit.Line;
    if (unit.Context.isEmpty() && !reference.Context.isEmpty()) {
        unit.Context = reference.Context;
        contextLine = reference.Line;
    } else if (unit.Context.isEmpty() && !m_version2) {
        unit.Context = id;
    }
    unit.Fuzzy = fuzzy && !unit.Translation.isEmpty();
    if (unit.Context.isEmpty())
        return Fail(QStringLiteral("the unit has no name, so its text has no place in the "
                                   "program"));
    if (const QString fault = ContextFault(unit.Context); !fault.isEmpty())
        return Fail(fault, contextLine);
    m_result.Catalog.Units.push_back(std::move(unit));
}

void TXliffReader::ReadTextElement(TTranslationUnit& unit, bool& fuzzy,
                                   TReferencedContext& reference) {
    if (Is(u"source")) {
        unit.Source = ReadText();
    } else if (Is(u"target")) {
        const QString state = Attribute(QStringLiteral("state"));
        fuzzy = fuzzy || state.startsWith(u"needs-") || state == u"new";
        unit.TranslationLine = static_cast<int>(m_xml.lineNumber());
        unit.Translation = ReadText();
    } else if (Is(u"note")) {
        unit.Notes += ReadText();
    } else if (Is(u"context") && Attribute(QStringLiteral("context-type")) == u"sourcefile") {
        const int line = static_cast<int>(m_xml.lineNumber());
        const QString context = ReadText();
        if (context.contains(kContextSeparator))
            reference = {context, line};
    }
}

// The text of the current element up to its end: characters as they are, inline codes of
// characters XML cannot hold as those characters, the text inside other inline elements.
// What cannot reach a language file unchanged is refused, never left out.
QString TXliffReader::ReadText() {
    QString text;
    int depth = 1;
    while (depth > 0 && !m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            Append(text, m_xml.text());
        } else if (token == QXmlStreamReader::EntityReference) {
            // The reader hands over only references it could not resolve, without their text.
            Fail(QStringLiteral("the entity &%1; is not declared in the file, so its text is "
                                "unknown")
                     .arg(m_xml.name()));
        } else if (token == QXmlStreamReader::StartElement && Is(u"cp")) {
            const QString hex = Attribute(QStringLiteral("hex"));
            AppendCharacter(text, hex, QStringLiteral("<cp hex=\"%1\"/>").arg(hex));
            m_xml.skipCurrentElement();
        } else if (token == QXmlStreamReader::StartElement && Is(u"ph") &&
                   Attribute(QStringLiteral("ctype")) == u"x-char") {
            const QString hex = m_xml.readElementText();
            AppendCharacter(text, hex, QStringLiteral("<ph ctype=\"x-char\">%1</ph>").arg(hex));
        } else if (token == QXmlStreamReader::StartElement) {
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return text;
}

// Adds the character that an inline code (`written`, as the file has it) names by `hex`.
void TXliffReader::AppendCharacter(QString& text, QStringView hex, const QString& written) {
    const std::optional<char32_t> code = HexCode(hex);
    if (!code)
        return Fail(QStringLiteral("%1 names no character (its code is written in hexadecimal "
                                   "digits)")
                        .arg(written));
    if (const QString fault = UncarriableCharacterFault(*code, written); !fault.isEmpty())
        return Fail(fault);
    Append(text, QString::fromUcs4(&*code, 1));
}

void TXliffReader::Append(QString& text, QStringView piece) {
    if (piece.size() > kMaxExchangeTextLength - text.size())
        return Fail(TextTooLongMessage());
    text += piece;
}

// The reader never reads an entity from another file, and leaves its references out of the
// text without a word; so a file that declares one is refused, as its texts would arrive
// incomplete. Entities declared with their text in the file are read as that text.
void TXliffReader::ReadDtd() {
    for (const QXmlStreamEntityDeclaration& entity : m_xml.entityDeclarations()) {
        if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
            return Fail(QStringLiteral("the entity \"%1\" is declared to be read from another "
                                       "file (\"%2\"), which is never done; write its text into "
                                       "this file instead")
                            .arg(entity.name(), entity.systemId().isEmpty() ? entity.publicId()
                                                                            : entity.systemId()));
    }
}

void TXliffReader::ReadLanguage(const QString& attribute) {
    const QString language = Attribute(attribute);
    if (language != u"und")
        m_result.Catalog.LanguageCode = language;
}

// Keeps the first fault with its line and ends the reading there.
void TXliffReader::Fail(const QString& message) {
    Fail(message, static_cast<int>(m_xml.lineNumber()));
}

void TXliffReader::Fail(const QString& message, int line) {
    if (m_result.Error)
        return;
    m_result.Error = TProblem{line, message};
    m_xml.raiseError(message);
}

} // namespace

TCatalogReadResult ReadXliff(QByteArrayView bytes) {
    return TXliffReader(bytes).Read();
}
