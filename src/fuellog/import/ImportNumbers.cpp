/*
 * Finds the decimal mark a file uses and reads its numbers with it. TDecimalMarkFinder is shown
 * one number after another, DecimalMarkOf tells the mark in each, and the first mark met is the
 * one later numbers are held against. ReadLogNumber parses with a single mark, so that has to be
 * settled before it is called.
 */
#include "fuellog/import/ImportNumbers.h"

#include "common/ParseNumber.h"

#include <cmath>

namespace {

bool IsMark(QChar c, QChar desktop) {
    return c == u'.' || c == u',' || c == desktop;
}

// Whether `c` may stand in a number beside its decimal mark.
bool IsNumberCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'e' || c == u'E' ||
           c == u' ';
}

QString MarkName(QChar mark) {
    if (mark == u'.')
        return QStringLiteral("a decimal point");
    if (mark == u',')
        return QStringLiteral("a decimal comma");
    return QStringLiteral("the decimal mark \"%1\"").arg(mark);
}

} // namespace

std::optional<QChar> DecimalMarkOf(QStringView number, QChar desktop) {
    std::optional<QChar> mark;
    for (const QChar c : number) {
        // A second mark falls through to the check below and fails it, even when it is the same
        // one: "12,5" gives the comma, "1.234.567" gives nothing.
        if (IsMark(c, desktop) && !mark)
            mark = c;
        else if (!IsNumberCharacter(c))
            return std::nullopt;
    }
    return mark;
}

void TDecimalMarkFinder::Look(QStringView number, int line) {
    const std::optional<QChar> mark = DecimalMarkOf(number.trimmed(), m_desktop);
    // Once there is a conflict no later number is looked at, so the first one found is the one
    // reported.
    if (!mark || m_conflict)
        return;
    if (!m_mark) {
        m_mark = mark;
        m_markLine = line;
    } else if (*mark != *m_mark) {
        m_conflict =
            TCsvProblem{line, QStringLiteral("the number \"%1\" has %2 where line %3 has %4")
                                  .arg(number.trimmed(), MarkName(*mark))
                                  .arg(m_markLine)
                                  .arg(MarkName(*m_mark))};
    }
}

std::optional<TLogNumber> ReadLogNumber(QStringView cell, QChar mark) {
    const QString text = cell.trimmed().toString();
    const auto value = ParseNumber(text.toStdU16String(), mark.unicode());
    // Tested after the conversion to double, since a finite value may be too large for one.
    if (!value || !std::isfinite(double(*value)))
        return std::nullopt;
    return TLogNumber{text, double(*value)};
}

TLogNumber WorkedOutNumber(double value, int decimals, QChar mark) {
    // QString::number writes a point whatever the locale, so replacing it is enough: 45.678 with 2
    // decimals and a comma reads "45,68", while the value stays 45.678.
    return {QString::number(value, 'f', decimals).replace(u'.', mark), value};
}
