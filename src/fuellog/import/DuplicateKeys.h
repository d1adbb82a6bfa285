#pragma once

#include "fuellog/FillUp.h"

#include <QDate>
#include <QSet>
#include <QString>

// What makes two fill-ups the same one recorded twice: the same vehicle (letter case
// ignored), date, reading at the end and fuel. Prices and notes do not count, so a fill-up
// imported again after the user corrected its note is still found.
class TDuplicateKeys {
public:
    // Remembers `fillUp`; false when one like it was remembered before.
    bool Insert(const TFillUp& fillUp);

private:
    struct TKey {
        QString Vehicle; // case-folded
        qint64 Day = 0;
        double End = 0;
        double Fuel = 0;

        bool operator==(const TKey&) const = default;
    };
    friend size_t qHash(const TKey& key, size_t seed);

    QSet<TKey> m_keys;
};
