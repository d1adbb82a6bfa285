#pragma once

#include "fuellog/LogCsv.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The text of a file to import, decoded once and read again for every preview of it.
// UTF-8, with or without a byte-order mark, as our own files are; UTF-16 in either byte
// order when a byte-order mark says so, as spreadsheets save "Unicode text". Nothing else
// is guessed: bytes that are none of these are refused at the line of the first bad one.
struct TImportSource {
    QString Text;                       // empty when refused
    std::optional<TCsvProblem> Refusal; // why the file cannot be read
};

TImportSource DecodeImportText(QByteArrayView bytes);

// The file at `path`, up to the CSV file limit.
TImportSource ReadImportFile(const QString& path);
