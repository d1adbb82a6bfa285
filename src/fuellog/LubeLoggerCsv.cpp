/*
 * Writes fill-ups as comma-separated rows, one call for the header and one for each fill-up. The
 * header is taken from the column list while a row puts its fields one by one, so a column added
 * or moved must change in both.
 */
#include "fuellog/LubeLoggerCsv.h"

#include "fuellog/CsvRecords.h"
#include "fuellog/CsvRowWriter.h"

#include <QLocale>
#include <QStringList>

namespace {

const QStringList kColumns = {
    QStringLiteral("Date"),         QStringLiteral("Odometer"),    QStringLiteral("FuelConsumed"),
    QStringLiteral("Cost"),         QStringLiteral("FuelEconomy"), QStringLiteral("IsFillToFull"),
    QStringLiteral("MissedFuelUp"), QStringLiteral("Notes"),       QStringLiteral("Tags")};

// The shortest text that reads back as the same value, with a decimal point.
QString Number(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QStringView Boolean(bool flag) {
    return flag ? u"True" : u"False";
}

// Taken from this fill-up's own distance and fuel: 500 driven on 40 gives 12.5. The test for fuel
// above zero also guards the division.
QString Economy(const TFillUp& f) {
    if (f.Partial || f.Missed || f.Fuel.Value <= 0 || f.Distance() <= 0)
        return {};
    return Number(f.Distance() / f.Fuel.Value);
}

} // namespace

void TLubeLoggerCsvFormat::AppendHeader(QByteArray& out) const {
    TCsvRowWriter row(out, u',');
    for (const QString& column : kColumns)
        row.Field(column);
    row.End();
}

void TLubeLoggerCsvFormat::AppendRow(const TFillUp& f, QByteArray& out) const {
    TCsvRowWriter row(out, u',');
    row.Field(f.Date);
    row.Field(Number(f.EndOdometer.Value));
    row.Field(Number(f.Fuel.Value));
    row.Field(Number(f.Total.Value));
    row.Field(Economy(f));
    // The log marks the partial fills and this column the full ones, so the flag is turned round.
    row.Field(Boolean(!f.Partial));
    row.Field(Boolean(f.Missed));
    row.Field(ProtectCsvText(f.Note));
    // Tags has no counterpart in what is written here, but its empty field keeps the row as long
    // as the header.
    row.Field(QStringView());
    row.End();
}

QByteArray FormatLubeLoggerCsv(const QList<TFillUp>& fillUps) {
    return FormatCsv(fillUps, TLubeLoggerCsvFormat());
}
