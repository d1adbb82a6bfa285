#pragma once

#include "fuellog/FillUp.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// Database files for the tests, written and examined past the log's own code, through a
// plain SQLite connection of their own.

// Runs `statements` on the database at `path` (made when missing), in order.
void RunSql(const QString& path, const QStringList& statements);

// The first column of the first row of `sql` on the database at `path`.
QVariant SqlValue(const QString& path, const QString& sql);

// A fill-up with the numbers that matter to sums; texts follow from the values.
TFillUp MakeFillUp(const QString& date, double begin, double end, double fuel, double total,
                   bool partial = false);
