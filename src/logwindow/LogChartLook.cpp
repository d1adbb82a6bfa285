/*
 * Gives charts a common look and fits value axes around their figures.
 */
#include "logwindow/LogChartLook.h"

#include "calculator/logwindowhost/LogNumbers.h"

#include <QChartView>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

void PrepareLogChart(QChartView& view) {
    view.setRenderHint(QPainter::Antialiasing);
    QChart* chart = view.chart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setLocalizeNumbers(true);
    chart->setLocale(NumberLocale());
}

void FitValueAxis(QValueAxis& axis, double low, double high) {
    // For 5 to 8 the room is the larger of 0.3 and 0.4, giving 4.6 to 8.4 before rounding; equal
    // ends still get some.
    const double room = std::max((high - low) * 0.1, std::abs(high) * 0.05 + 1e-9);
    axis.setRange(low >= 0 ? std::max(0.0, low - room) : low - room, high + room);
    axis.applyNiceNumbers();
}
