/*
 * Reduces a log's fill-ups to the keys and end readings an import compares with.
 */
#include "fuellog/import/ImportTarget.h"

#include "fuellog/TFuelLog.h"

void TLoggedFillUps::Add(const TFillUp& fillUp) {
    // One number serves both lists, so a key and a reading of the same vehicle agree.
    const qint32 vehicle = Vehicles.Of(fillUp.Vehicle);
    Keys.Add(DuplicateKeyOf(fillUp, vehicle));
    Readings.Add(vehicle, fillUp.Date, fillUp.EndOdometer);
}

TImportTarget::TImportTarget() : Logged(std::make_shared<TLoggedFillUps>()) {}

TImportTarget::TImportTarget(QStringList vehicles, const QList<TFillUp>& fillUps)
    : Vehicles(std::move(vehicles)) {
    auto logged = std::make_shared<TLoggedFillUps>();
    for (const TFillUp& fillUp : fillUps)
        logged->Add(fillUp);
    // Sorted while still writable: Logged points to const.
    logged->Keys.Sort();
    Logged = std::move(logged);
}

TImportTarget ImportTargetOf(const TFuelLog& log) {
    TImportTarget target;
    target.Vehicles = log.Vehicles();
    auto logged = std::make_shared<TLoggedFillUps>();
    // Visited one by one, so the full fill-ups are never gathered in a list here.
    log.VisitFillUps(QString(), [&logged](const TFillUp& fillUp) { logged->Add(fillUp); });
    logged->Keys.Sort();
    target.Logged = std::move(logged);
    return target;
}
