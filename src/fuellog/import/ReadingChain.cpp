#include "fuellog/import/ReadingChain.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

struct TReading {
    QDate Date;
    const TLogNumber* Reading;
    TFillUp* FillUp; // null for one the log holds
};

bool Before(const TReading& a, const TReading& b) {
    if (a.Date != b.Date)
        return a.Date < b.Date;
    return a.Reading->Value < b.Reading->Value;
}

// Each fill-up of one vehicle begins at the reading before it.
void Join(std::vector<TReading>& readings) {
    // Stable: of equal readings, the log's (put first) come before the file's, in file order.
    std::stable_sort(readings.begin(), readings.end(), Before);
    const TLogNumber* previous = nullptr;
    for (const TReading& reading : readings) {
        if (reading.FillUp) {
            reading.FillUp->BeginOdometer = previous ? *previous : reading.FillUp->EndOdometer;
            if (!previous)
                reading.FillUp->Missed = true;
        }
        previous = reading.Reading;
    }
}

} // namespace

void JoinReadings(const QList<TFillUp*>& fillUps, const QList<TFillUp>& logged) {
    QHash<QString, std::vector<TReading>> byVehicle;
    for (TFillUp* fillUp : fillUps)
        byVehicle[fillUp->Vehicle.toCaseFolded()];
    for (const TFillUp& fillUp : logged) {
        const auto vehicle = byVehicle.find(fillUp.Vehicle.toCaseFolded());
        if (vehicle != byVehicle.end())
            vehicle->push_back({fillUp.Date, &fillUp.EndOdometer, nullptr});
    }
    for (TFillUp* fillUp : fillUps)
        byVehicle[fillUp->Vehicle.toCaseFolded()].push_back(
            {fillUp->Date, &fillUp->EndOdometer, fillUp});
    for (std::vector<TReading>& readings : byVehicle)
        Join(readings);
}
