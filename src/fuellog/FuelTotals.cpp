#include "fuellog/FuelTotals.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

std::optional<double> Ratio(double numerator, double denominator) {
    if (denominator > 0)
        return numerator / denominator;
    return std::nullopt;
}

// Why a fill-up cannot be counted, or an empty text.
QString ReasonToSkip(const TFillUp& fillUp) {
    if (fillUp.Distance() < 0)
        return QStringLiteral("the ending odometer is below the beginning");
    if (fillUp.Fuel.Value < 0)
        return QStringLiteral("the fuel is negative");
    return {};
}

TFuelSums SumsOf(const TFillUp& fillUp) {
    return {fillUp.Distance(), fillUp.Fuel.Value, fillUp.Total.Value};
}

bool Before(const TFillUp* a, const TFillUp* b) {
    if (a->Date != b->Date)
        return a->Date < b->Date;
    if (a->BeginOdometer.Value != b->BeginOdometer.Value)
        return a->BeginOdometer.Value < b->BeginOdometer.Value;
    return a->Id < b->Id;
}

// The fill-ups in order, as pointers into `fillUps`: sorting those moves no fill-up, and the
// log hands them over in this order already.
std::vector<const TFillUp*> InOrder(const QList<TFillUp>& fillUps) {
    std::vector<const TFillUp*> ordered;
    ordered.reserve(std::size_t(fillUps.size()));
    for (const TFillUp& fillUp : fillUps)
        ordered.push_back(&fillUp);
    if (!std::is_sorted(ordered.begin(), ordered.end(), Before))
        std::stable_sort(ordered.begin(), ordered.end(), Before);
    return ordered;
}

// One vehicle's fills since the last segment it closed.
struct TOpenSegment {
    TConsumptionPoint Point;
    bool AfterFullFill = false; // the vehicle has closed a segment before
};

// Whether `fillUp`, just added to `segment`, closes it.
bool Closes(const TFillUp& fillUp, const TOpenSegment& segment) {
    if (fillUp.Partial)
        return false;
    // A second full fill at the same reading: its fuel goes on into the next segment.
    return !segment.AfterFullFill || segment.Point.Sums.Distance > 0;
}

// Walks the fill-ups in order, counting those that may be counted, and hands each segment to
// `settle`, its sums whether it is known or not; what is left open at the end, over all
// vehicles, is returned.
template <class Settle>
TConsumptionPoint Walk(const QList<TFillUp>& fillUps, QList<TSkippedFillUp>* skipped,
                       Settle&& settle) {
    // By vehicle, letter case ignored as the log does; ordered, so sums add up alike each time.
    std::map<QString, TOpenSegment> open;
    // A log mostly holds one vehicle: its name is folded and looked up once, not per fill-up.
    const QString* lastVehicle = nullptr;
    TOpenSegment* lastSegment = nullptr;
    for (const TFillUp* each : InOrder(fillUps)) {
        const TFillUp& fillUp = *each;
        const QString reason = ReasonToSkip(fillUp);
        if (!reason.isEmpty()) {
            if (skipped)
                skipped->append({fillUp.Id, fillUp.Date, reason});
            continue;
        }
        if (lastVehicle == nullptr || *lastVehicle != fillUp.Vehicle) {
            lastSegment = &open[fillUp.Vehicle.toCaseFolded()];
            lastVehicle = &fillUp.Vehicle;
        }
        TConsumptionPoint& point = lastSegment->Point;
        point.Sums += SumsOf(fillUp);
        ++point.FillUps;
        point.Known = point.Known && !fillUp.Missed;
        if (!Closes(fillUp, *lastSegment))
            continue;
        point.Id = fillUp.Id;
        point.Date = fillUp.Date;
        settle(point);
        point = {};
        lastSegment->AfterFullFill = true;
    }
    TConsumptionPoint waiting;
    for (const auto& [vehicle, segment] : open) {
        waiting.Sums += segment.Point.Sums;
        waiting.FillUps += segment.Point.FillUps;
    }
    return waiting;
}

// Where the moving average of a point appended to `points` starts: as far back as makes
// `window` known points with it.
qsizetype WindowStart(const QList<TConsumptionPoint>& points, int window) {
    qsizetype first = points.size();
    for (int known = 1; first > 0 && known < window;) {
        --first;
        if (points[first].Known)
            ++known;
    }
    return first;
}

} // namespace

std::optional<double> TFuelSums::DistancePerFuel() const {
    return Ratio(Distance, Fuel);
}

std::optional<double> TFuelSums::FuelPer100() const {
    return Ratio(Fuel * 100, Distance);
}

std::optional<double> TFuelSums::CostPerDistance() const {
    return Ratio(Cost, Distance);
}

TFuelSums& TFuelSums::operator+=(const TFuelSums& other) {
    Distance += other.Distance;
    Fuel += other.Fuel;
    Cost += other.Cost;
    return *this;
}

TFuelTotals SumFillUps(const QList<TFillUp>& fillUps) {
    TFuelTotals totals;
    const TConsumptionPoint waiting =
        Walk(fillUps, &totals.Skipped, [&](const TConsumptionPoint& point) {
            totals.All += point.Sums;
            if (point.Known)
                totals.Settled += point.Sums;
            totals.FillUps += point.FillUps;
        });
    totals.All += waiting.Sums;
    totals.FillUps += waiting.FillUps;
    totals.WaitingPartials = waiting.FillUps;
    return totals;
}

QList<TConsumptionPoint> ConsumptionSeries(const QList<TFillUp>& fillUps, int window) {
    window = std::max(window, 1);
    QList<TConsumptionPoint> points;
    Walk(fillUps, nullptr, [&](TConsumptionPoint point) {
        if (!point.Known) {
            point.Sums = {};
            points.append(point);
            return;
        }
        point.Window = point.Sums;
        // An unknown point's sums are empty, so adding them leaves the window as it is.
        for (qsizetype i = WindowStart(points, window); i < points.size(); ++i)
            point.Window += points[i].Sums;
        points.append(point);
    });
    return points;
}
