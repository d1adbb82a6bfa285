#include "logwindow/CostChart.h"

#include "calculator/logwindowhost/LogNumbers.h"
#include "logwindow/LogChartLook.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// A year of months side by side leaves each bar less room than "2026-03": the months of one
// year are labelled by their number, the year under them.
QStringList PeriodLabels(const QStringList& periods) {
    constexpr qsizetype kMonthLength = 7; // "2026-03"
    const bool oneYearOfMonths =
        !periods.isEmpty() && std::all_of(periods.begin(), periods.end(), [&](const QString& p) {
            return p.size() == kMonthLength && p.left(4) == periods.first().left(4);
        });
    if (!oneYearOfMonths)
        return periods;
    QStringList months;
    for (const QString& period : periods)
        months.append(period.mid(5));
    return months;
}

// The consumption chart's colours: its fuel line is this one's consumption.
const QColor kCostColor(0xd9, 0x6c, 0x10);
const QColor kConsumptionColor(0x1f, 0x6f, 0xb4);

} // namespace

TCostChart::TCostChart(QWidget* parent) : QChartView(parent) {
    PrepareLogChart(*this);
    QChart* chart = this->chart();

    m_periods = new QBarCategoryAxis(chart);
    chart->addAxis(m_periods, Qt::AlignBottom);
    m_costAxis = new QValueAxis(chart);
    m_costAxis->setLabelsColor(kCostColor);
    chart->addAxis(m_costAxis, Qt::AlignLeft);
    m_consumptionAxis = new QValueAxis(chart);
    m_consumptionAxis->setLabelsColor(kConsumptionColor);
    chart->addAxis(m_consumptionAxis, Qt::AlignRight);

    m_bars = new QBarSeries(chart);
    m_costs = new QBarSet(QString(), m_bars);
    m_costs->setColor(kCostColor);
    m_bars->append(m_costs);
    chart->addSeries(m_bars);
    m_bars->attachAxis(m_periods);
    m_bars->attachAxis(m_costAxis);

    // Each period's point sits on its bar: a category axis puts the n-th at n.
    m_consumption = new QLineSeries(chart);
    m_consumption->setPen(QPen(kConsumptionColor, 2.0));
    m_consumption->setPointsVisible(true);
    chart->addSeries(m_consumption);
    m_consumption->attachAxis(m_periods);
    m_consumption->attachAxis(m_consumptionAxis);
    Show({});
}

void TCostChart::Show(const TCostChartData& data) {
    chart()->setLocale(NumberLocale()); // the user's decimal mark may have changed meanwhile
    m_shownPeriods = data.Periods;
    const QStringList labels = PeriodLabels(data.Periods);
    m_periods->setCategories(labels);
    m_periods->setTitleText(labels == data.Periods ? QString() : data.Periods.first().left(4));
    if (!labels.isEmpty())
        m_periods->setRange(labels.first(), labels.last());
    m_costs->remove(0, m_costs->count());
    m_costs->append(data.Costs);
    // The legend names each figure with its unit; the axes, coloured as their figures, need
    // no title, which would not fit beside the table.
    m_costs->setLabel(data.CostName);
    m_costAxis->setVisible(!data.Costs.isEmpty());
    m_bars->setVisible(!data.Costs.isEmpty());
    const auto highest = std::max_element(data.Costs.begin(), data.Costs.end());
    FitValueAxis(*m_costAxis, 0, highest != data.Costs.end() ? *highest : 1);

    QList<QPointF> points;
    for (qsizetype i = 0; i < data.Consumption.size(); ++i) {
        if (data.Consumption[i])
            points.append({double(i), *data.Consumption[i]});
    }
    m_consumption->replace(points);
    m_consumption->setName(data.ConsumptionName);
    double low = 0, high = 1;
    for (qsizetype i = 0; i < points.size(); ++i) {
        low = i == 0 ? points[i].y() : std::min(low, points[i].y());
        high = i == 0 ? points[i].y() : std::max(high, points[i].y());
    }
    FitValueAxis(*m_consumptionAxis, std::max(0.0, low), high);
    chart()->setTitle(data.Title);
}

QStringList TCostChart::Periods() const {
    return m_shownPeriods;
}
