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

// Walks the fill-ups in order, vehicle by vehicle, counting those that may be counted, and
// hands each segment to `settle`, its sums whether it is known or not; what is left open at
// the end, over all vehicles, is returned.
template <class Settle>
TConsumptionPoint Walk(const QList<TFillUp>& fillUps, QList<TSkippedFillUp>* skipped,
                       Settle&& settle) {
    // By vehicle, letter case ignored as the log does; ordered, so sums add up alike each time.
    std::map<QString, TSegmentWalk> walks;
    // A log mostly holds one vehicle: its name is folded and looked up once, not per fill-up.
    const QString* lastVehicle = nullptr;
    TSegmentWalk* walk = nullptr;
    for (const TFillUp* each : InOrder(fillUps)) {
        const TFillUp& fillUp = *each;
        const QString reason = ReasonToSkip(fillUp);
        if (!reason.isEmpty()) {
            if (skipped)
                skipped->append({fillUp.Id, fillUp.Date, reason});
            continue;
        }
        if (lastVehicle == nullptr || *lastVehicle != fillUp.Vehicle) {
            walk = &walks[fillUp.Vehicle.toCaseFolded()];
            lastVehicle = &fillUp.Vehicle;
        }
        if (const std::optional<TConsumptionPoint> closed = walk->Feed(fillUp))
            settle(*closed);
    }
    TConsumptionPoint waiting;
    for (const auto& [vehicle, vehicleWalk] : walks) {
        waiting.Sums += vehicleWalk.Open().Sums;
        waiting.FillUps += vehicleWalk.Open().FillUps;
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

QString ReasonToSkip(const TFillUp& fillUp) {
    if (fillUp.Distance() < 0)
        return QStringLiteral("the ending odometer is below the beginning");
    if (fillUp.Fuel.Value < 0)
        return QStringLiteral("the fuel is negative");
    return {};
}

std::optional<TConsumptionPoint> TSegmentWalk::Feed(const TFillUp& fillUp) {
    m_open.Sums += SumsOf(fillUp);
    ++m_open.FillUps;
    m_open.Known = m_open.Known && !fillUp.Missed;
    if (fillUp.Partial)
        return std::nullopt;
    // A second full fill at the same reading: its fuel goes on into the next segment.
    if (m_afterFullFill && !(m_open.Sums.Distance > 0))
        return std::nullopt;
    TConsumptionPoint closed = m_open;
    closed.Id = fillUp.Id;
    closed.Date = fillUp.Date;
    m_open = {};
    m_afterFullFill = true;
    return closed;
}

void AddSegment(TFuelTotals& totals, const TConsumptionPoint& segment) {
    totals.All += segment.Sums;
    if (segment.Known)
        totals.Settled += segment.Sums;
    totals.FillUps += segment.FillUps;
}

void AddWaiting(TFuelTotals& totals, const TConsumptionPoint& open) {
    totals.All += open.Sums;
    totals.FillUps += open.FillUps;
    totals.WaitingPartials = open.FillUps;
}

void AppendToSeries(QList<TConsumptionPoint>& points, TConsumptionPoint segment, int window) {
    window = std::max(window, 1);
    if (!segment.Known) {
        segment.Sums = {};
        points.append(segment);
        return;
    }
    segment.Window = segment.Sums;
    // An unknown point's sums are empty, so adding them leaves the window as it is.
    for (qsizetype i = WindowStart(points, window); i < points.size(); ++i)
        segment.Window += points[i].Sums;
    points.append(segment);
}

TFuelTotals SumFillUps(const QList<TFillUp>& fillUps) {
    TFuelTotals totals;
    const TConsumptionPoint waiting =
        Walk(fillUps, &totals.Skipped,
             [&](const TConsumptionPoint& segment) { AddSegment(totals, segment); });
    AddWaiting(totals, waiting);
    return totals;
}

QList<TConsumptionPoint> ConsumptionSeries(const QList<TFillUp>& fillUps, int window) {
    QList<TConsumptionPoint> points;
    Walk(fillUps, nullptr,
         [&](const TConsumptionPoint& segment) { AppendToSeries(points, segment, window); });
    return points;
}
