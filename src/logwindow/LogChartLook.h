#pragma once

class QChartView;
class QValueAxis;

// What the log window's charts share: their look and how a value axis holds its figures.

// Smooth lines, the legend below, narrow margins, and the axes' numbers in the decimal mark
// of every other number of the log (NumberLocale()).
void PrepareLogChart(QChartView& view);

// From `low` to `high` with a little room, on round numbers; never below zero for figures
// that are not.
void FitValueAxis(QValueAxis& axis, double low, double high);
