/*
 * Reads a PO file line by line into a catalog, stopping at the first fault. Each line goes to
 * ReadLine, which hands it on as a comment, a keyword or a continued string; these fill one
 * pending unit. A unit is complete only when the next one begins or the file ends, and Finish then
 * checks it and stores it, or takes it as the header when it has neither msgid text nor context.
 * Faults go through Fail, which records the message with the current line.
 */
#include "lngtool/exchange/PoReader.h"

#include "lngtool/exchange/ExchangeTexts.h"
#include "lngtool/exchange/PoString.h"

#include <QStringDecoder>

namespace {

// The unit being read, and which of its strings the next continuation line extends.
struct TPendingUnit {
    TTranslationUnit Unit;
    bool HasId = false;
    bool HasString = false;
    QString ReferencedContext; // a "#:" reference that names a context
    // Points into Unit of this same object, so a pending unit must not be copied while it is set.
    // It is null when a string line would have nothing to extend.
    QString* Continued = nullptr;
};

class TPoReader {
public:
    TCatalogReadResult Read(QByteArrayView bytes);

private:
    void ReadLine(QStringView line);
    void ReadComment(QStringView line);
    void ReadKeyword(QStringView line);
    void Extend(QString& text, const TPoString& string);
    void StartUnitIfDone();
    void Finish();
    void Fail(const QString& message);
    void ReadHeader(const TTranslationUnit& header);

    TCatalogReadResult m_result;
    TPendingUnit m_pending;
    // Counts from 1; Finish and ReadHeader set it back to the unit's first line before reporting a
    // fault of the whole unit.
    int m_line = 0;
    bool m_failed = false;
};

QString CharsetOf(const QString& header) {
    for (const QString& field : header.split(u'\n')) {
        if (!field.startsWith(QStringLiteral("Content-Type:"), Qt::CaseInsensitive))
            continue;
        // From "Content-Type: text/plain; charset=UTF-8" this takes "UTF-8": 8 is the length of
        // "charset=", and anything after another ";" is cut off.
        const qsizetype at = field.indexOf(QStringLiteral("charset="), 0, Qt::CaseInsensitive);
        return at < 0 ? QString() : field.sliced(at + 8).section(u';', 0, 0).trimmed();
    }
    return {};
}

QString FieldOf(const QString& header, const QString& name) {
    for (const QString& field : header.split(u'\n')) {
        if (field.startsWith(name + u':', Qt::CaseInsensitive))
            return field.sliced(name.size() + 1).trimmed();
    }
    return {};
}

// ASCII is accepted because every ASCII text is also valid UTF-8.
bool IsUtf8(const QString& charset) {
    const QString name = charset.toLower();
    return name == u"utf-8" || name == u"utf8" || name == u"ascii" || name == u"us-ascii";
}

// Serves one file, as the result is moved out at the end. After a fault it still holds the units
// read before, so Error must be looked at first.
TCatalogReadResult TPoReader::Read(QByteArrayView bytes) {
    qsizetype start = 0;
    while (start < bytes.size() && !m_failed) {
        // Splitting before decoding is sound, as a newline byte never occurs inside a longer UTF-8
        // sequence, and it lets a decoding fault name its line.
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        ++m_line;
        QByteArrayView raw = bytes.sliced(start, end - start);
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A new stateless decoder for each line reports a sequence cut off at the line's end as an
        // error instead of waiting for more bytes.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = utf8.decode(raw);
        if (utf8.hasError())
            Fail(QStringLiteral("the line is not UTF-8; save the file as UTF-8"));
        else if (line.contains(QChar(0)))
            Fail(UncarriableCharacterFault(0, QStringLiteral("a zero byte")));
        else
            ReadLine(QStringView(line).trimmed());
        start = end + 1;
    }
    if (!m_failed)
        Finish();
    return std::move(m_result);
}

void TPoReader::ReadLine(QStringView line) {
    if (line.isEmpty() || line.startsWith(u"#~")) {
        // Obsolete entries are written entirely in "#~" lines; none of them is read.
        m_pending.Continued = nullptr;
        // A blank line ends a continued string but not the unit: a msgstr after it still belongs
        // to the msgid above.
        return;
    }
    if (line.startsWith(u'#'))
        return ReadComment(line);
    if (line.startsWith(u'"')) {
        if (m_pending.Continued == nullptr)
            return Fail(QStringLiteral("a string stands where a keyword (msgid, msgstr) belongs"));
        return Extend(*m_pending.Continued, ParsePoString(line));
    }
    ReadKeyword(line);
}

void TPoReader::ReadComment(QStringView line) {
    // Comments describe the entry below them, so the unit above must be stored before its
    // successor's flags are set. A comment between msgid and msgstr therefore fails with a missing
    // msgstr.
    StartUnitIfDone();
    m_pending.Continued = nullptr;
    if (line.startsWith(u"#,")) {
        for (const QStringView flag : line.sliced(2).split(u',')) {
            if (flag.trimmed() == u"fuzzy")
                m_pending.Unit.Fuzzy = true;
            else if (flag.trimmed() == u"c-format")
                m_pending.Unit.CFormat = true;
        }
    } else if (line.startsWith(u"#:")) {
        for (const QStringView reference : line.sliced(2).split(u' ', Qt::SkipEmptyParts)) {
            // A reference such as "Tmainfrm%7Cgrp.Caption" stands for a context, with its
            // separator written as an escape. References without the separator are passed over; of
            // several with it, the last counts.
            const QString decoded = reference.toString().replace(
                QStringLiteral("%7C"), QStringLiteral("|"), Qt::CaseInsensitive);
            if (decoded.contains(kContextSeparator))
                m_pending.ReferencedContext = decoded;
        }
    } else if (line.startsWith(u"#.")) {
        const QStringView note = line.sliced(2).trimmed();
        if (note.size() > kMaxExchangeTextLength)
            return Fail(TextTooLongMessage());
        m_pending.Unit.Notes += note.toString();
    }
}

void TPoReader::ReadKeyword(QStringView line) {
    const qsizetype quote = line.indexOf(u'"');
    const QStringView keyword = (quote < 0 ? line : line.first(quote)).trimmed();
    // Without this case a msgctxt after msgid would close the unit and be reported as a missing
    // msgstr; now it falls through to the message about the order, on its own line.
    const bool misplacedContext = keyword == u"msgctxt" && m_pending.HasId && !m_pending.HasString;
    // Either keyword may open an entry. A msgid that follows its msgctxt closes nothing, since the
    // pending unit has no id yet.
    if ((keyword == u"msgctxt" || keyword == u"msgid") && !misplacedContext)
        StartUnitIfDone();
    // The unit's line is that of its first keyword, not of the comments above it.
    if (m_pending.Unit.Line == 0)
        m_pending.Unit.Line = m_line;
    QString* field = nullptr;
    if (keyword == u"msgctxt" && !m_pending.HasId) {
        field = &m_pending.Unit.Context;
    } else if (keyword == u"msgid") {
        field = &m_pending.Unit.Source;
        m_pending.HasId = true;
    } else if (keyword == u"msgstr" && m_pending.HasId && !m_pending.HasString) {
        field = &m_pending.Unit.Translation;
        m_pending.Unit.TranslationLine = m_line;
        m_pending.HasString = true;
    } else if (keyword == u"msgid_plural" || keyword.startsWith(u"msgstr[")) {
        return Fail(QStringLiteral("plural forms are not used by this program's texts"));
    } else {
        return Fail(QStringLiteral("\"%1\" is not expected here (an entry is msgctxt, msgid, "
                                   "msgstr in this order)")
                        .arg(keyword.toString()));
    }
    if (quote < 0)
        return Fail(QStringLiteral("%1 has no string after it").arg(keyword.toString()));
    field->clear();
    Extend(*field, ParsePoString(line.sliced(quote)));
    // Set only after the keyword's own string is read; string lines that follow are appended to
    // the same field.
    m_pending.Continued = field;
}

// Adds a string of the file to the text it starts or continues, unless the string is
// malformed, holds what a language file cannot carry or makes the text too long.
void TPoReader::Extend(QString& text, const TPoString& string) {
    if (!string.Error.isEmpty())
        return Fail(string.Error);
    // Only a "\x" escape gives a surrogate; one split over two strings is refused as well.
    if (const qsizetype at = LoneSurrogateAt(string.Text); at >= 0) {
        const char16_t unit = string.Text[at].unicode();
        return Fail(UncarriableCharacterFault(
            unit, QStringLiteral("\\x%1").arg(QString::number(unit, 16).toUpper())));
    }
    // The text so far never exceeds the limit, so the difference cannot be negative; a text of
    // exactly the limit is still accepted.
    if (string.Text.size() > kMaxExchangeTextLength - text.size())
        return Fail(TextTooLongMessage());
    text += string.Text;
}

// Does nothing for a unit that has only comments or a context so far, which lets those gather
// before the msgid. The reset also clears Continued.
void TPoReader::StartUnitIfDone() {
    if (!m_pending.HasId)
        return;
    Finish();
    m_pending = {};
}

void TPoReader::Finish() {
    // Comments at the end of the file leave a pending unit without an id, and that is no entry.
    if (!m_pending.HasId)
        return;
    if (!m_pending.HasString) {
        // By now the reader may be at the next entry or the end of the file, so the line goes back
        // to the entry at fault.
        m_line = m_pending.Unit.Line;
        return Fail(QStringLiteral("the entry has no msgstr"));
    }
    if (m_pending.Unit.Source.isEmpty() && m_pending.Unit.Context.isEmpty())
        return ReadHeader(m_pending.Unit);
    // A msgctxt wins over a reference. The check below comes after this step so that it covers a
    // context from either source.
    if (m_pending.Unit.Context.isEmpty())
        m_pending.Unit.Context = m_pending.ReferencedContext;
    if (const QString fault = ContextFault(m_pending.Unit.Context); !fault.isEmpty()) {
        m_line = m_pending.Unit.Line;
        return Fail(fault);
    }
    m_result.Catalog.Units.push_back(m_pending.Unit);
}

void TPoReader::ReadHeader(const TTranslationUnit& header) {
    m_result.Catalog.LanguageCode = FieldOf(header.Translation, QStringLiteral("Language"));
    m_result.Catalog.PluralForms = FieldOf(header.Translation, QStringLiteral("Plural-Forms"));
    const QString charset = CharsetOf(header.Translation);
    // A header without a charset is accepted; the lines are decoded as UTF-8 whatever it says.
    if (!charset.isEmpty() && !IsUtf8(charset)) {
        m_line = header.Line;
        Fail(QStringLiteral("the header gives the charset %1; save the file as UTF-8 (most PO "
                            "editors offer it) and set \"charset=UTF-8\"")
                 .arg(charset));
    }
}

// Callers may run on for a while after a fault, as when StartUnitIfDone fails in the middle of a
// line, so later messages must not replace the first.
void TPoReader::Fail(const QString& message) {
    if (m_failed)
        return;
    m_failed = true;
    m_result.Error = TProblem{m_line, message};
}

} // namespace

TCatalogReadResult ReadPo(QByteArrayView bytes) {
    return TPoReader().Read(bytes);
}
