#pragma once

#include "fuellog/LogChart.h"
#include "fuellog/units/VehicleUnits.h"

#include <QChartView>
#include <QList>

#include <array>

class QDateTimeAxis;
class QLineSeries;
class QTimeZone;
class QValueAxis;

// The lines of the consumption chart: each figure per full fill, and its moving average.
enum class TChartLine { FuelPer100, FuelPer100Average, CostPerDistance, CostPerDistanceAverage };

// The consumption in the form the program shows (left axis) and the cost per distance unit
// (right axis) of every full fill over its date, in the vehicle's units, each beside its moving
// average, which evens out a fill that happened to stop the pump early or late. A partial fill
// makes no point of its own: it is carried into the next full fill. A log too long to draw each
// fill shows months or years, and the title says which.
class TConsumptionChart : public QChartView {
    Q_OBJECT

public:
    // How many full fills the moving average spans: about a month and a half of driving.
    static constexpr int AverageWindow = 3;

    explicit TConsumptionChart(QWidget* parent = nullptr);

    // Draws these points, in the vehicle's `units` and consumption in `form`, instead of those
    // before.
    void Show(const TChartSeries& series, const TVehicleUnits& units, TConsumptionForm form);
    // Names the axes and lines anew from the texts in force.
    void ShowTexts();
    const QLineSeries& Line(TChartLine line) const;

private:
    QLineSeries* AddLine(QValueAxis* axis, const QColor& color, bool average);
    void ShowTitle();
    void FitDates(const QList<QPointF>& points, const QTimeZone& zone);

    QDateTimeAxis* m_dates = nullptr;
    QValueAxis* m_fuelAxis = nullptr;
    QValueAxis* m_costAxis = nullptr;
    std::array<QLineSeries*, 4> m_lines{};
    TChartGrouping m_grouping = TChartGrouping::EachFullFill;
    TVehicleUnits m_units;
    TConsumptionForm m_form = TConsumptionForm::LitresPer100Km;
};
