#pragma once

#include "fuellog/LogCsv.h"

#include <QDate>
#include <QStringView>

#include <optional>

// Dates as trackers write them, with or without a time of day after them (which the log does
// not keep): 2025-12-24 (ISO 8601), 24.12.2025 (day first), and 24/12/2025 or 12/24/2025,
// whose order only the file as a whole can tell.

enum class TDateOrder { DayFirst, MonthFirst };

// A date cell in numbers, before the order of its day and month is known.
struct TDateParts {
    int Year = 0;
    int First = 0; // of the two numbers that are not the year, in the order written
    int Second = 0;
    bool Ordered = false;  // the form says which is the day: ISO (month first) or dotted (day)
    bool DayFirst = false; // when Ordered
};

std::optional<TDateParts> SplitDate(QStringView cell);

// The date `parts` stand for in `order` (used only where the form does not tell); an invalid
// date when there is none (a 13th month, a 30th of February, a year before 1).
QDate DateOf(const TDateParts& parts, TDateOrder order);

// The order of day and month in a file, from every date in it: a first number above 12 is a
// day, a second one a month. Two dates that disagree are a conflict at the line of the
// second; a file whose dates cannot tell leaves the order ambiguous.
class TDateOrderFinder {
public:
    // Looks at the date cell `cell` on `line`; a cell that is no date tells nothing.
    void Look(QStringView cell, int line);

    // The order the dates show, or none.
    std::optional<TDateOrder> Order() const { return m_order; }
    // Whether some date needs an order that no date shows.
    bool Ambiguous() const { return m_needsOrder && !m_order; }
    const std::optional<TCsvProblem>& Conflict() const { return m_conflict; }

private:
    bool m_needsOrder = false;
    std::optional<TDateOrder> m_order;
    int m_orderLine = 0;
    std::optional<TCsvProblem> m_conflict;
};
