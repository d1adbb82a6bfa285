#pragma once

#include "fuellog/FillUp.h"
#include "fuellog/import/VehicleIds.h"

#include <QSet>

#include <utility>
#include <vector>

// What makes two fill-ups the same one recorded twice: the same vehicle (letter case
// ignored), date, reading at the end and fuel. Prices and notes do not count, so a fill-up
// imported again after the user corrected its note is still found.
struct TDuplicateKey {
    qint64 Day = 0;
    double End = 0;
    double Fuel = 0;
    qint32 Vehicle = 0; // a TVehicleIds number

    bool operator==(const TDuplicateKey&) const = default;
};

TDuplicateKey DuplicateKeyOf(const TFillUp& fillUp, qint32 vehicle);

// The keys of every fill-up of a log, sorted, so that a large log is looked up in 32 bytes a
// fill-up instead of a set of whole fill-ups.
class TLoggedKeys {
public:
    void Add(const TDuplicateKey& key) { m_keys.push_back(key); }
    // Once every key is added, before the first lookup.
    void Sort();
    bool Contains(const TDuplicateKey& key) const;

private:
    std::vector<TDuplicateKey> m_keys;
};

// The fill-ups met so far, on top of those of a log.
class TDuplicateKeys {
public:
    TDuplicateKeys() = default;
    // On top of the keys of a log and the numbers of its vehicles; `logged` must outlive
    // these keys.
    TDuplicateKeys(const TLoggedKeys& logged, TVehicleIds vehicles)
        : m_logged(&logged), m_vehicles(std::move(vehicles)) {}

    // Remembers `fillUp`; false when the log holds one like it or one was remembered before.
    bool Insert(const TFillUp& fillUp);

private:
    const TLoggedKeys* m_logged = nullptr;
    TVehicleIds m_vehicles;
    QSet<TDuplicateKey> m_keys;
};

size_t qHash(const TDuplicateKey& key, size_t seed);
