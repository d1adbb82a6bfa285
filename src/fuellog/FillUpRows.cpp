/*
 * Turns rows of the joined tables into TFillUp values and states the log's order twice, as SQL and
 * as TLogKey, which must agree. The column list and FillUpAt are tied by position: a column added
 * or moved in one has to change in the other.
 */
#include "fuellog/FillUpRows.h"

#include <QSqlQuery>
#include <QVariant>

#include <tuple>

const QString kFillUpColumns = QStringLiteral(
    "f.id, v.name, f.date, f.begin_text, f.begin_value, f.end_text, f.end_value,"
    " f.fuel_text, f.fuel_value, f.price_text, f.price_value, f.total_text, f.total_value,"
    " f.partial, f.note, f.missed");
// An inner join: a fill-up without a matching vehicle row is not returned.
const QString kFillUpsFrom =
    QStringLiteral(" FROM fillups AS f JOIN vehicles AS v ON v.id = f.vehicle_id");
const QString kLogOrder = QStringLiteral(" ORDER BY f.date, f.begin_value, f.id");

namespace {

// Relies on each value column directly following its text column.
TLogNumber NumberAt(const QSqlQuery& query, int column) {
    return {query.value(column).toString(), query.value(column + 1).toDouble()};
}

// Gives -1 at the first character that is not 0 to 9; the caller makes sure the range lies inside
// the text.
int DigitsAt(const QString& text, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

QDate LogDate(const QString& text) {
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        const int year = DigitsAt(text, 0, 4), month = DigitsAt(text, 5, 2),
                  day = DigitsAt(text, 8, 2);
        // A well-formed but impossible date such as 2026-02-30 returns here as an invalid QDate.
        if (year >= 0 && month >= 0 && day >= 0)
            return QDate(year, month, day);
    }
    return QDate::fromString(text, Qt::ISODate);
}

TFillUp FillUpAt(const QSqlQuery& query, int first) {
    TFillUp fillUp;
    fillUp.Id = query.value(first).toLongLong();
    fillUp.Vehicle = query.value(first + 1).toString();
    fillUp.Date = LogDate(query.value(first + 2).toString());
    fillUp.BeginOdometer = NumberAt(query, first + 3);
    fillUp.EndOdometer = NumberAt(query, first + 5);
    fillUp.Fuel = NumberAt(query, first + 7);
    fillUp.PricePerUnit = NumberAt(query, first + 9);
    fillUp.Total = NumberAt(query, first + 11);
    fillUp.Partial = query.value(first + 13).toInt() != 0;
    fillUp.Note = query.value(first + 14).toString();
    fillUp.Missed = query.value(first + 15).toInt() != 0;
    return fillUp;
}

// Dates compare as text, which is chronological while they keep the zero-padded year-month-day
// form.
bool TLogKey::operator<(const TLogKey& other) const {
    return std::tie(Date, Begin, Id) < std::tie(other.Date, other.Begin, other.Id);
}
