#pragma once

#include "fuellog/FillUp.h"
#include "fuellog/LogCsv.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

// Numbers as trackers write them: in the locale of whoever exported them, so the decimal
// mark is found from the numbers themselves, never taken from the desktop. No grouping of
// thousands is read: "1,234.5" is not a number.

// The decimal mark `number` holds: its one point, comma or `desktop` mark between digits,
// signs and an exponent; none for a number without one, or for text that is no number.
std::optional<QChar> DecimalMarkOf(QStringView number, QChar desktop);

// The decimal mark of a file, from every number it holds; numbers that cannot tell (whole
// numbers) leave it open, and two different marks are a conflict at the line of the second.
class TDecimalMarkFinder {
public:
    explicit TDecimalMarkFinder(QChar desktop) : m_desktop(desktop) {}

    void Look(QStringView number, int line);

    std::optional<QChar> Mark() const { return m_mark; }
    const std::optional<TCsvProblem>& Conflict() const { return m_conflict; }

private:
    QChar m_desktop;
    std::optional<QChar> m_mark;
    int m_markLine = 0;
    std::optional<TCsvProblem> m_conflict;
};

// What a cell holds as a number of the log: its trimmed text and value. None for a cell
// that is no number with `mark`, or whose value is beyond a double.
std::optional<TLogNumber> ReadLogNumber(QStringView cell, QChar mark);

// A number the importer worked out (a total from fuel and price): its exact value, and a
// text with `decimals` places and `mark` for the user to read.
TLogNumber WorkedOutNumber(double value, int decimals, QChar mark);
