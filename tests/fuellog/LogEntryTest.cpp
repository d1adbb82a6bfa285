// A fill-up entered with one odometer reading: where it begins, what it refuses (naming the
// fill it runs into) and the fill after it that moves its beginning, with the kept totals
// exact after each.
#include "fuellog/FuelTotals.h"
#include "fuellog/TFuelLog.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using TSide = TReadingConflict::TSide;
using testing::HasSubstr;

const QString kGolf = QStringLiteral("Golf");
const QString kVan = QStringLiteral("Van");
const QString kVespa = QStringLiteral("Vespa"); // no fill yet

TLogNumber Number(const char* text) {
    return {QString::fromLatin1(text), QString::fromLatin1(text).toDouble()};
}

QDate Day(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

TFillUp Fill(const QString& vehicle, const char* date, const char* begin, const char* end) {
    TFillUp f;
    f.Vehicle = vehicle;
    f.Date = Day(date);
    f.BeginOdometer = Number(begin);
    f.EndOdometer = Number(end);
    f.Fuel = Number("30");
    f.Total = Number("45");
    return f;
}

// What the dialog hands over: one reading, no beginning.
TFillUp Reading(const QString& vehicle, const char* date, const char* reading) {
    TFillUp f = Fill(vehicle, date, "", reading);
    f.BeginOdometer = {};
    return f;
}

// Two fills of the Golf, chained, and the Van's between and around them with readings that
// would refuse every Golf reading if they were taken for its own.
struct TTwoVehicles {
    TTwoVehicles() {
        ids = log.AddAll({Fill(kGolf, "2026-03-02", "53000", "53236.4"),
                          Fill(kGolf, "2026-03-20", "53236.4", "53700"),
                          Fill(kVan, "2026-03-10", "99000", "99500"),
                          Fill(kVan, "2026-03-12", "10", "20")});
    }
    void ExpectTotalsAsFullWalk() const {
        for (const QString& vehicle : {kGolf, kVan, kVespa}) {
            const TFuelTotals kept = log.Totals(vehicle);
            const TFuelTotals walked = SumFillUps(log.FillUps(vehicle));
            EXPECT_EQ(kept.FillUps, walked.FillUps) << vehicle.toStdString();
            EXPECT_EQ(kept.All.Distance, walked.All.Distance) << vehicle.toStdString();
            EXPECT_EQ(kept.Settled.Distance, walked.Settled.Distance) << vehicle.toStdString();
        }
    }

    TTempFolder folder;
    TFuelLog log{folder.FilePath(QStringLiteral("kdlc.sqlite"))};
    QList<qint64> ids; // the Golf's first and second, then the Van's
};

struct TEntryCase {
    const char* name;
    QString vehicle;
    const char* date;
    const char* reading;
    // Refused: the side and which of the fixture's fills it names (an index into ids).
    std::optional<TSide> mustBe;
    int conflicting = -1;
    // Recorded: where it begins and whether it is marked missed; where the Golf's second
    // fill begins afterwards.
    const char* begin = "";
    bool missed = false;
    const char* secondBegins = "53236.4";
};

TEST(LogEntry, EachReadingBeginsAtTheFillBeforeOrIsRefusedNamingTheFillItMeets) {
    const TEntryCase cases[] = {
        {"first fill of a vehicle", kVespa, "2026-03-10", "120", {}, -1, "120", true},
        {"after the last", kGolf, "2026-04-01", "54000", {}, -1, "53700"},
        {"between two", kGolf, "2026-03-10", "53500", {}, -1, "53236.4", false, "53500"},
        {"on a day with a fill", kGolf, "2026-03-02", "53300", {}, -1, "53236.4", false, "53300"},
        {"on the last fill's day", kGolf, "2026-03-20", "53800", {}, -1, "53700"},
        {"before the first", kGolf, "2026-02-01", "52000", {}, -1, "52000", true},
        {"equal to the reading before", kGolf, "2026-03-10", "53236.4", TSide::Above, 0},
        {"equal to the reading after", kGolf, "2026-03-10", "53700", TSide::Below, 1},
        {"below the one before", kGolf, "2026-03-10", "53000", TSide::Above, 0},
        {"above the one after", kGolf, "2026-03-10", "60000", TSide::Below, 1},
        {"below a fill of its day", kGolf, "2026-03-02", "53100", TSide::Above, 0},
        {"before the first, above it", kGolf, "2026-02-01", "53300", TSide::Below, 0},
    };
    for (const TEntryCase& row : cases) {
        SCOPED_TRACE(row.name);
        TTwoVehicles fixture; // each case on a log of its own
        TFuelLog& log = fixture.log;
        const QList<qint64>& ids = fixture.ids;
        const TFillUp entered = Reading(row.vehicle, row.date, row.reading);
        const std::optional<TReadingConflict> conflict =
            log.CheckReading(row.vehicle, entered.Date, entered.EndOdometer.Value);
        if (row.mustBe) {
            ASSERT_TRUE(conflict.has_value());
            const TFillUp named = log.FillUps(kGolf)[row.conflicting];
            EXPECT_EQ(*conflict, (TReadingConflict{*row.mustBe, ids[row.conflicting], named.Date,
                                                   named.EndOdometer}));
            const QList<TFillUp> before = log.FillUps();
            EXPECT_THAT(ErrorOf<EFuelLogError>([&] { log.AddReading(entered); }),
                        HasSubstr(named.EndOdometer.Text.toStdString() + ", the reading of"));
            EXPECT_EQ(log.FillUps(), before) << "nothing written";
            continue;
        }
        ASSERT_FALSE(conflict.has_value());
        const qint64 id = log.AddReading(entered);
        QList<TFillUp> all = log.FillUps(row.vehicle);
        const auto added =
            std::find_if(all.begin(), all.end(), [id](const TFillUp& f) { return f.Id == id; });
        ASSERT_NE(added, all.end());
        EXPECT_EQ(added->BeginOdometer.Text.toStdString(), row.begin);
        EXPECT_EQ(added->EndOdometer, entered.EndOdometer);
        EXPECT_EQ(added->Missed, row.missed);
        const QList<TFillUp> golf = log.FillUps(kGolf);
        const auto second = std::find_if(golf.begin(), golf.end(),
                                         [&](const TFillUp& f) { return f.Id == ids[1]; });
        EXPECT_EQ(second->BeginOdometer.Text.toStdString(), row.secondBegins);
        EXPECT_EQ(log.FillUps(kVan)[0].BeginOdometer.Text, "99000") << "the Van's untouched";
        fixture.ExpectTotalsAsFullWalk();
    }
}

// The reading's own marks are kept: a fill the user says follows a missed one stays missed,
// and a partial one partial.
TEST(LogEntry, KeepsTheMarksTheUserGave) {
    TTwoVehicles fixture;
    TFuelLog& log = fixture.log;
    TFillUp entered = Reading(kGolf, "2026-04-01", "54000");
    entered.Missed = true;
    entered.Partial = true;
    entered.Note = QStringLiteral("motorway");
    const qint64 id = log.AddReading(entered);
    const TFillUp added = log.FillUps(kGolf).constLast();
    EXPECT_EQ(added.Id, id);
    EXPECT_TRUE(added.Missed);
    EXPECT_TRUE(added.Partial);
    EXPECT_EQ(added.Note, "motorway");
    EXPECT_EQ(added.BeginOdometer.Text, "53700");
}

TEST(LogEntryEdges, AnEmptyLogHasNoNeighboursAndItsFirstReadingOpensIt) {
    TTempFolder folder;
    TFuelLog log(folder.FilePath(QStringLiteral("kdlc.sqlite")));
    const TDateNeighbours none = log.Neighbours(QString(), QDate(2026, 3, 1));
    EXPECT_FALSE(none.Before || none.After);
    EXPECT_FALSE(log.Exists()) << "looking made no file";
    log.AddReading(Reading(QString(), "2026-03-01", "500"));
    const TDateNeighbours first = log.Neighbours(QString(), QDate(2026, 3, 1));
    ASSERT_TRUE(first.Before.has_value());
    EXPECT_EQ(first.Before->BeginOdometer.Text, "500");
    EXPECT_TRUE(first.Before->Missed);
    EXPECT_FALSE(first.After.has_value());
}

} // namespace
