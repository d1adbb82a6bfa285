#include "fuellog/LubeLoggerCsv.h"

#include "fuellog/CsvRecords.h"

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

QString Boolean(bool flag) {
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}

QString Economy(const TFillUp& f) {
    if (f.Partial || f.Missed || f.Fuel.Value <= 0 || f.Distance() <= 0)
        return {};
    return Number(f.Distance() / f.Fuel.Value);
}

QString Row(const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(QuoteCsvField(field, u','));
    return quoted.join(u',') + QStringLiteral("\r\n");
}

} // namespace

QByteArray FormatLubeLoggerCsv(const QList<TFillUp>& fillUps) {
    QString text = Row(kColumns);
    for (const TFillUp& f : fillUps) {
        text += Row({f.Date.toString(Qt::ISODate), Number(f.EndOdometer.Value),
                     Number(f.Fuel.Value), Number(f.Total.Value), Economy(f), Boolean(!f.Partial),
                     Boolean(f.Missed), ProtectCsvText(f.Note), QString()});
    }
    return text.toUtf8();
}
