// The views that read only what they show, against the full read they replace: every total,
// every point of the consumption, the last fill-ups and every page of rows in every order,
// after every kind of change, over logs of several vehicles with partial, missed, repeated and
// uncountable fills.
#include "LogFiles.h"
#include "fuellog/FuelTotals.h"
#include "fuellog/TFuelLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>

namespace {

const QStringList kVehicles = {QStringLiteral("Golf"), QStringLiteral("Van"),
                               QStringLiteral("Vespa")};

void ExpectSameSums(const TFuelSums& kept, const TFuelSums& walked, const char* what) {
    // Exactly: the kept figures must add up in the walk's own order.
    EXPECT_EQ(kept.Distance, walked.Distance) << what;
    EXPECT_EQ(kept.Fuel, walked.Fuel) << what;
    EXPECT_EQ(kept.Cost, walked.Cost) << what;
}

void ExpectSameTotals(const TFuelTotals& kept, const TFuelTotals& walked) {
    EXPECT_EQ(kept.FillUps, walked.FillUps);
    EXPECT_EQ(kept.WaitingPartials, walked.WaitingPartials);
    ExpectSameSums(kept.All, walked.All, "all");
    ExpectSameSums(kept.Settled, walked.Settled, "settled");
    ASSERT_EQ(kept.Skipped.size(), walked.Skipped.size());
    for (qsizetype i = 0; i < kept.Skipped.size(); ++i) {
        EXPECT_EQ(kept.Skipped[i].Id, walked.Skipped[i].Id);
        EXPECT_EQ(kept.Skipped[i].Reason, walked.Skipped[i].Reason);
    }
}

void ExpectSameSeries(const QList<TConsumptionPoint>& kept,
                      const QList<TConsumptionPoint>& walked) {
    ASSERT_EQ(kept.size(), walked.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i].Id, walked[i].Id);
        EXPECT_EQ(kept[i].Date, walked[i].Date);
        EXPECT_EQ(kept[i].FillUps, walked[i].FillUps);
        EXPECT_EQ(kept[i].Known, walked[i].Known);
        ExpectSameSums(kept[i].Sums, walked[i].Sums, "sums");
        ExpectSameSums(kept[i].Window, walked[i].Window, "window");
    }
}

// The value a stable sort of the full read compares for `key`, as the table showed it.
QVariant SortedBy(const TFillUp& f, TLogSortKey key, const QHash<qint64, double>& fuelPer100) {
    switch (key) {
    case TLogSortKey::Date:
        return f.Date;
    case TLogSortKey::BeginOdometer:
        return f.BeginOdometer.Value;
    case TLogSortKey::EndOdometer:
        return f.EndOdometer.Value;
    case TLogSortKey::Distance:
        return f.Distance();
    case TLogSortKey::Fuel:
        return f.Fuel.Value;
    case TLogSortKey::PricePerUnit:
        return f.PricePerUnit.Value;
    case TLogSortKey::Total:
        return f.Total.Value;
    case TLogSortKey::Partial:
        return int(f.Partial);
    case TLogSortKey::Missed:
        return int(f.Missed);
    case TLogSortKey::Note:
        return f.Note;
    case TLogSortKey::FuelPer100:
        return fuelPer100.value(f.Id, -1.0);
    }
    return {};
}

bool Less(const QVariant& a, const QVariant& b) {
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

void ExpectSameRows(const TFuelLog& log, const QString& vehicle) {
    const QList<TFillUp> all = log.FillUps(vehicle);
    QHash<qint64, double> fuelPer100;
    for (const TConsumptionPoint& point : ConsumptionSeries(all, 1)) {
        if (const auto value = point.Sums.FuelPer100())
            fuelPer100.insert(point.Id, *value);
    }
    for (int key = 0; key <= int(TLogSortKey::FuelPer100); ++key) {
        for (const bool descending : {false, true}) {
            SCOPED_TRACE(testing::Message() << "key " << key << (descending ? " down" : " up"));
            const TLogOrder order{TLogSortKey(key), descending};
            QList<TFillUp> expected = all;
            std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
                const QVariant va = SortedBy(a, order.Key, fuelPer100);
                const QVariant vb = SortedBy(b, order.Key, fuelPer100);
                return descending ? Less(vb, va) : Less(va, vb);
            });
            QList<TLogRow> rows;
            for (;;) { // small pages, so that every row is read after another
                const QList<TLogRow> page =
                    log.Rows(vehicle, order, rows.isEmpty() ? nullptr : &rows.last(), 4);
                rows += page;
                if (page.size() < 4)
                    break;
            }
            ASSERT_EQ(rows.size(), expected.size());
            for (qsizetype i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i].FillUp, expected[i]) << "row " << i;
                const auto found = fuelPer100.constFind(rows[i].FillUp.Id);
                EXPECT_EQ(rows[i].FuelPer100,
                          found == fuelPer100.cend() ? std::nullopt : std::optional(*found));
            }
        }
    }
}

// The months kept for the chart, against the months summed afresh from the segments.
void ExpectMonthsAsSegments(const QString& path) {
    const QString summed = QStringLiteral(
        "SELECT vehicle_id, substr(date, 1, 7), SUM(fills), MAX(known),"
        " TOTAL(CASE WHEN known THEN distance END), TOTAL(CASE WHEN known THEN fuel END),"
        " TOTAL(CASE WHEN known THEN cost END) FROM segments GROUP BY 1, 2");
    const QString kept = QStringLiteral("SELECT * FROM segment_months");
    for (const auto& [a, b] : {std::pair(summed, kept), std::pair(kept, summed)})
        EXPECT_EQ(
            SqlValue(path, QStringLiteral("SELECT count(*) FROM (%1 EXCEPT %2)").arg(a, b)).toInt(),
            0);
}

void ExpectViewsAsFullRead(const TFuelLog& log) {
    ExpectMonthsAsSegments(log.Path());
    for (const QString& vehicle : kVehicles) {
        SCOPED_TRACE(vehicle.toStdString());
        const QList<TFillUp> all = log.FillUps(vehicle);
        ExpectSameTotals(log.Totals(vehicle), SumFillUps(all));
        for (const int window : {1, 3})
            ExpectSameSeries(log.Consumption(vehicle, window), ConsumptionSeries(all, window));
        EXPECT_EQ(log.LastFillUps(vehicle, 7), all.mid(std::max<qsizetype>(0, all.size() - 7)));
        ExpectSameRows(log, vehicle);
    }
}

// A random fill-up: readings that mostly follow each other, some repeated, some running
// backwards; prices and fuel with decimals that do not add up exactly in binary.
TFillUp RandomFillUp(QRandomGenerator& random, int n) {
    TFillUp f;
    f.Vehicle = kVehicles[random.bounded(kVehicles.size())];
    f.Date = QDate(2024, 1, 1).addDays(random.bounded(60));
    const double begin = 1000 + random.bounded(40) * 123.4;
    const double distance = random.bounded(12) == 0 ? -50.5 : random.bounded(6) * 101.3;
    f.BeginOdometer = {QString::number(begin), begin};
    f.EndOdometer = {QString::number(begin + distance), begin + distance};
    const double fuel = random.bounded(10) == 0 ? -1.0 : 20 + random.bounded(300) / 10.0;
    f.Fuel = {QString::number(fuel), fuel};
    f.PricePerUnit = {QStringLiteral("1.789"), 1.789};
    f.Total = {QString::number(fuel * 1.789), fuel * 1.789};
    f.Partial = random.bounded(4) == 0;
    f.Missed = random.bounded(8) == 0;
    f.Note = random.bounded(3) == 0 ? QString() : QStringLiteral("note %1").arg(n % 5);
    return f;
}

class KeptSegments : public testing::TestWithParam<int> {
protected:
    TTempFolder folder;
    TFuelLog log{folder.FilePath(QStringLiteral("kdlc.sqlite"))};
    QRandomGenerator random{quint32(GetParam())};

    qint64 AnyId() {
        const QList<TFillUp> all = log.FillUps();
        return all.isEmpty() ? 0 : all[random.bounded(all.size())].Id;
    }
};

// A fill entered with one reading that fits between the fills either side of a random date,
// so that the fill after it, chained to the one before, begins at it from then on.
void AddReadingInTheMiddle(TFuelLog& log, QRandomGenerator& random, int step) {
    TFillUp f = RandomFillUp(random, step);
    const TDateNeighbours around = log.Neighbours(f.Vehicle, f.Date);
    const double low = around.Before ? around.Before->EndOdometer.Value : 500;
    const double high = around.After ? around.After->EndOdometer.Value : low + 600;
    const double reading = low + (high - low) * (0.2 + random.bounded(60) / 100.0);
    if (!(reading > low && reading < high))
        return; // no room between them
    f.EndOdometer = {QString::number(reading), reading};
    ASSERT_FALSE(log.CheckReading(f.Vehicle, f.Date, reading));
    log.AddReading(f);
}

// One change of each kind the log offers, at a random place; what it removes goes to
// `removed`, and may come back later.
void ChangeAtRandom(TFuelLog& log, QRandomGenerator& random, int step, QList<TFillUp>& removed,
                    qint64 id) {
    switch (id == 0 ? 0 : random.bounded(9)) {
    case 0:
        log.Add(RandomFillUp(random, step));
        break;
    case 1:
        log.AddAll({RandomFillUp(random, step), RandomFillUp(random, step + 1)});
        break;
    case 2:
        log.SetDate(id, QDate(2024, 1, 1).addDays(random.bounded(60)));
        break;
    case 3:
        log.SetPartial(id, random.bounded(2) == 0);
        break;
    case 4:
        log.SetMissed(id, random.bounded(2) == 0);
        break;
    case 5:
        removed += log.RemoveAll({id});
        break;
    case 6:
        if (!removed.isEmpty())
            log.RestoreAll({removed.takeLast()});
        break;
    case 7:
        AddReadingInTheMiddle(log, random, step);
        break;
    default:
        log.SetNote(id, QStringLiteral("edited"));
    }
}

TEST_P(KeptSegments, EveryViewShowsWhatTheFullReadShowsAfterEveryChange) {
    QList<TFillUp> start;
    for (int n = 0; n < 40; ++n)
        start.append(RandomFillUp(random, n));
    log.AddAll(start);
    ExpectViewsAsFullRead(log);
    QList<TFillUp> removed;
    for (int step = 0; step < 30 && !HasFatalFailure(); ++step) {
        SCOPED_TRACE(testing::Message() << "after change " << step);
        ChangeAtRandom(log, random, step, removed, AnyId());
        ExpectViewsAsFullRead(log);
    }
    // Another log on the same file, opened afresh, reads what this one kept.
    const TFuelLog again(log.Path());
    ExpectViewsAsFullRead(again);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeptSegments, testing::Values(1, 2, 3, 4));

TEST(KeptSegmentsEdges, AVehicleWithoutFillUpsOrUnknownHasNothing) {
    TTempFolder folder;
    TFuelLog log(folder.FilePath(QStringLiteral("kdlc.sqlite")));
    EXPECT_EQ(log.Totals(QStringLiteral("Golf")).FillUps, 0); // no file yet
    log.AddVehicle(QStringLiteral("Golf"));
    EXPECT_EQ(log.Totals(QStringLiteral("Golf")).FillUps, 0);
    EXPECT_TRUE(log.Consumption(QStringLiteral("nobody"), 3).isEmpty());
    EXPECT_TRUE(log.Rows(QStringLiteral("nobody"), {}, nullptr, 10).isEmpty());
    EXPECT_TRUE(log.LastFillUps(QStringLiteral("golf"), 7).isEmpty());
}

} // namespace

namespace {

TFillUp FullFill(const QDate& date, int n) {
    TFillUp f;
    f.Vehicle = QStringLiteral("Golf");
    f.Date = date;
    f.BeginOdometer = {QString::number(1000 + 400 * n), 1000.0 + 400 * n};
    f.EndOdometer = {QString::number(1400 + 400 * n), 1400.0 + 400 * n};
    f.Fuel = {QStringLiteral("28"), 28};
    f.Total = {QStringLiteral("42"), 42};
    return f;
}

// A chart draws each full fill up to its limit, then months, then years; a period's point
// holds the sums of the known segments closed in it.
TEST(KeptSegmentsChart, GroupsByMonthThenYearPastItsLimit) {
    struct ChartCase {
        const char* name;
        int fills;
        int daysApart;
        TChartGrouping grouping;
        qsizetype points;
    };
    const ChartCase cases[] = {
        {"each fill up to the limit", kMostChartPoints, 1, TChartGrouping::EachFullFill,
         kMostChartPoints},
        {"months past it", kMostChartPoints + 1, 1, TChartGrouping::Month, 66},
        {"years past as many months", kMostChartPoints + 1, 31, TChartGrouping::Year, 170},
    };
    for (const ChartCase& row : cases) {
        SCOPED_TRACE(row.name);
        TTempFolder folder;
        TFuelLog log(folder.FilePath(QStringLiteral("kdlc.sqlite")));
        QList<TFillUp> fills;
        for (int n = 0; n < row.fills; ++n)
            fills.append(FullFill(QDate(2000, 1, 1).addDays(n * row.daysApart), n));
        fills[1].Missed = true; // its segment counts in no figure of its period
        log.AddAll(fills);
        const TChartSeries series = log.Chart(QStringLiteral("Golf"), 3);
        EXPECT_EQ(series.Grouping, row.grouping);
        ASSERT_EQ(series.Points.size(), row.points);
        if (row.grouping == TChartGrouping::EachFullFill)
            continue;
        const TConsumptionPoint& first = series.Points[0];
        EXPECT_EQ(first.Date, QDate(2000, 1, 1));
        const int inFirst = row.grouping == TChartGrouping::Month ? 31 : 12;
        EXPECT_EQ(first.FillUps, inFirst);
        EXPECT_EQ(first.Sums.Distance, 400.0 * (inFirst - 1));
        EXPECT_EQ(first.Sums.Fuel, 28.0 * (inFirst - 1));
    }
}

} // namespace
