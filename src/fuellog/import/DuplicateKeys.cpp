/*
 * Finds fill-ups recorded twice by reducing each to a key, which is looked up by bisection in a
 * log's sorted keys and then in the hash set of keys met so far.
 */
#include "fuellog/import/DuplicateKeys.h"

#include <QHashFunctions>

#include <algorithm>
#include <tuple>

namespace {

// Orders by the same four fields that equality compares, so bisection finds exactly the equal
// keys. Sort and Contains must both use it.
bool Before(const TDuplicateKey& a, const TDuplicateKey& b) {
    return std::tie(a.Vehicle, a.Day, a.End, a.Fuel) < std::tie(b.Vehicle, b.Day, b.End, b.Fuel);
}

} // namespace

size_t qHash(const TDuplicateKey& key, size_t seed) {
    return qHashMulti(seed, key.Vehicle, key.Day, key.End, key.Fuel);
}

TDuplicateKey DuplicateKeyOf(const TFillUp& fillUp, qint32 vehicle) {
    // Adding zero makes -0 into 0, which compares equal to it and must hash alike.
    return {fillUp.Date.toJulianDay(), fillUp.EndOdometer.Value + 0.0, fillUp.Fuel.Value + 0.0,
            vehicle};
}

void TLoggedKeys::Sort() {
    std::sort(m_keys.begin(), m_keys.end(), Before);
}

bool TLoggedKeys::Contains(const TDuplicateKey& key) const {
    return std::binary_search(m_keys.begin(), m_keys.end(), key, Before);
}

bool TDuplicateKeys::Insert(const TFillUp& fillUp) {
    const TDuplicateKey key = DuplicateKeyOf(fillUp, m_vehicles.Of(fillUp.Vehicle));
    if (m_logged && m_logged->Contains(key))
        return false;
    if (m_keys.contains(key))
        return false;
    m_keys.insert(key);
    return true;
}
