#pragma once

#include <QHash>
#include <QString>

// Vehicles as small numbers, one for each name with letter case ignored, so that what is
// kept of every fill-up of a large log or file names its vehicle in four bytes.
class TVehicleIds {
public:
    // The number of `name`, given it now when it has none.
    qint32 Of(const QString& name) {
        const QString folded = name.toCaseFolded();
        const auto found = m_ids.constFind(folded);
        if (found != m_ids.cend())
            return *found;
        const auto id = qint32(m_ids.size());
        m_ids.insert(folded, id);
        return id;
    }

    // How many have a number: they are 0 up to this.
    qint32 Count() const { return qint32(m_ids.size()); }

private:
    QHash<QString, qint32> m_ids;
};
