#include "logtool/StatsCommand.h"

#include "fuellog/TFuelLog.h"

#include <QStringList>
#include <QTextStream>

#include <array>
#include <optional>

namespace {

const std::array<const char*, 9> kColumns = {
    "period",       "fill-ups",      "distance",          "fuel",          "cost",
    "fuel per 100", "distance/fuel", "cost per distance", "price per unit"};

// A figure in the C locale, as a script reading the output expects; empty without a value.
QString Figure(std::optional<double> value, int decimals) {
    return value ? QString::number(*value, 'f', decimals) : QString();
}

QStringList FieldsOf(const TPeriodStats& stats) {
    return {stats.Period.isEmpty() ? QStringLiteral("all") : stats.Period,
            QString::number(stats.FillUps),
            Figure(stats.All.Distance, 1),
            Figure(stats.All.Fuel, 2),
            Figure(stats.All.Cost, 2),
            Figure(stats.Settled.FuelPer100(), 2),
            Figure(stats.Settled.DistancePerFuel(), 2),
            Figure(stats.Settled.CostPerDistance(), 3),
            Figure(stats.PricePerUnit(), 3)};
}

// Each column as wide as its widest field, the period left, the figures right.
void PrintTable(const QList<QStringList>& lines, QTextStream& out) {
    std::array<qsizetype, kColumns.size()> widths{};
    for (const QStringList& line : lines)
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], line[qsizetype(i)].size());
    for (const QStringList& line : lines) {
        QStringList padded;
        for (std::size_t i = 0; i < widths.size(); ++i)
            padded += i == 0 ? line[0].leftJustified(widths[0])
                             : line[qsizetype(i)].rightJustified(widths[i]);
        out << padded.join(QStringLiteral("  ")).trimmed() << '\n';
    }
}

} // namespace

void PrintStatistics(const TFuelLog& log, const TStatsRequest& request, QTextStream& out) {
    QList<QStringList> lines;
    QStringList header;
    for (const char* column : kColumns)
        header += QString::fromLatin1(column);
    lines += header;
    for (const TPeriodStats& stats :
         log.Statistics(request.Vehicle, request.Range, request.Grouping))
        lines += FieldsOf(stats);
    if (!request.Csv) {
        PrintTable(lines, out);
        return;
    }
    // The header's names hold no comma and the fields are digits and periods: no quoting.
    for (const QStringList& line : lines)
        out << line.join(u',') << '\n';
}
