#include "fuellog/import/DuplicateKeys.h"

#include <QHashFunctions>

size_t qHash(const TDuplicateKeys::TKey& key, size_t seed) {
    return qHashMulti(seed, key.Vehicle, key.Day, key.End, key.Fuel);
}

bool TDuplicateKeys::Insert(const TFillUp& fillUp) {
    // Adding zero makes -0 into 0, which compares equal to it and must hash alike.
    const TKey key{fillUp.Vehicle.toCaseFolded(), fillUp.Date.toJulianDay(),
                   fillUp.EndOdometer.Value + 0.0, fillUp.Fuel.Value + 0.0};
    if (m_keys.contains(key))
        return false;
    m_keys.insert(key);
    return true;
}
