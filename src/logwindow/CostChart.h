#pragma once

#include <QChartView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QLineSeries;
class QValueAxis;

// What the cost chart draws: one bar per period, and a line over them.
struct TCostChartData {
    QStringList Periods;
    // One per period; none at all when the costs cannot be added (several currencies).
    QList<double> Costs;
    QList<std::optional<double>> Consumption; // one per period; none where it has no value
    QString CostName;                         // with its currency, for the legend and axis
    QString ConsumptionName;                  // with its form
    QString Title;                            // why nothing is drawn, else empty
};

// The cost of each month or year of the statistics as bars (left axis), with the consumption
// as a line over them on an axis of its own (right). It draws what it is handed: the
// statistics panel computes the figures, from the log.
class TCostChart : public QChartView {
    Q_OBJECT

public:
    explicit TCostChart(QWidget* parent = nullptr);

    void Show(const TCostChartData& data);

    const QBarSet& Costs() const { return *m_costs; }
    const QLineSeries& ConsumptionLine() const { return *m_consumption; }
    // The periods drawn, in full, whatever their labels say.
    QStringList Periods() const;

private:
    QBarCategoryAxis* m_periods = nullptr;
    QStringList m_shownPeriods;
    QValueAxis* m_costAxis = nullptr;
    QValueAxis* m_consumptionAxis = nullptr;
    QBarSeries* m_bars = nullptr;
    QBarSet* m_costs = nullptr;
    QLineSeries* m_consumption = nullptr;
};
