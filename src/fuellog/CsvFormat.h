#pragma once

#include "fuellog/FillUp.h"

#include <QByteArray>
#include <QList>

// The rows of one form of CSV file, written a fill-up at a time so that an export need not
// hold the whole log: a header row, then one row per fill-up, each ending in CR LF, appended
// to UTF-8 bytes.
class TCsvFormat {
public:
    virtual ~TCsvFormat() = default;

    virtual void AppendHeader(QByteArray& out) const = 0;
    virtual void AppendRow(const TFillUp& fillUp, QByteArray& out) const = 0;
};

// The whole file of `fillUps` in `format`.
inline QByteArray FormatCsv(const QList<TFillUp>& fillUps, const TCsvFormat& format) {
    QByteArray bytes;
    format.AppendHeader(bytes);
    for (const TFillUp& fillUp : fillUps)
        format.AppendRow(fillUp, bytes);
    return bytes;
}
