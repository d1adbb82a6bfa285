/*
 * Takes a date cell apart into numbers and makes a QDate of them once the order of day and month
 * is settled. SplitDate settles it where the form of the date tells; for the rest TDateOrderFinder
 * gathers evidence from one cell after another. DateOf relies on the order it is given for those
 * dates, so the finder has to see the cells first.
 */
#include "fuellog/import/ImportDates.h"

#include <QRegularExpression>

std::optional<TDateParts> SplitDate(QStringView cell) {
    // Three numbers apart by one mark, then maybe a time: "14:30", "2:30:00 PM",
    // "T14:30:00.5+01:00".
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{1,4})([-./])([0-9]{1,2})\\2([0-9]{1,4})"
                       "(?:(?:T|\\s+)[0-9]{1,2}:[0-9]{2}(?::[0-9]{2}(?:[.,][0-9]+)?)?"
                       "(?:\\s*[AaPp][Mm])?(?:Z|[+-][0-9]{2}:?[0-9]{2})?)?$"));
    const QRegularExpressionMatch match = form.match(cell.trimmed().toString());
    if (!match.hasMatch())
        return std::nullopt;
    const QStringView first = match.capturedView(1);
    const QStringView last = match.capturedView(4);
    TDateParts parts;
    // The four-digit number is the year, so "24/12/25" and "2025-12-2024" are no dates.
    // "2025-12-24" gives Year 2025, First 12 and Second 24, month first.
    if (first.size() == 4 && last.size() <= 2) {
        parts = {first.toInt(), match.capturedView(3).toInt(), last.toInt(), true, false};
    } else if (first.size() <= 2 && last.size() == 4) {
        const bool dotted = match.capturedView(2) == u".";
        parts = {last.toInt(), first.toInt(), match.capturedView(3).toInt(), dotted, dotted};
    } else {
        return std::nullopt;
    }
    return parts;
}

QDate DateOf(const TDateParts& parts, TDateOrder order) {
    const bool dayFirst = parts.Ordered ? parts.DayFirst : order == TDateOrder::DayFirst;
    if (parts.Year < 1)
        return {};
    return dayFirst ? QDate(parts.Year, parts.Second, parts.First)
                    : QDate(parts.Year, parts.First, parts.Second);
}

namespace {

QString OrderName(TDateOrder order) {
    return order == TDateOrder::DayFirst ? QStringLiteral("the day") : QStringLiteral("the month");
}

} // namespace

void TDateOrderFinder::Look(QStringView cell, int line) {
    const std::optional<TDateParts> parts = SplitDate(cell);
    if (!parts || parts->Ordered || m_conflict)
        return;
    // Set even by a date that shows no order, such as 03/04/2025 or 13/14/2025, so that Ambiguous
    // can tell a file that needs an order from one that does not.
    m_needsOrder = true;
    std::optional<TDateOrder> shown;
    if (parts->First > 12 && parts->Second <= 12)
        shown = TDateOrder::DayFirst;
    else if (parts->Second > 12 && parts->First <= 12)
        shown = TDateOrder::MonthFirst;
    if (!shown)
        return;
    if (!m_order) {
        m_order = shown;
        m_orderLine = line;
    } else if (*shown != *m_order) {
        // The cell matched the form in SplitDate and so holds no percent sign that the later arg
        // calls could take for a place to fill.
        m_conflict = TCsvProblem{
            line, QStringLiteral("the date \"%1\" puts %2 first where line %3 puts %4 first")
                      .arg(cell.trimmed(), OrderName(*shown))
                      .arg(m_orderLine)
                      .arg(OrderName(*m_order))};
    }
}
