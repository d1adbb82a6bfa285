#include "logwindow/ConsumptionChart.h"

#include "calculator/logwindowhost/LogNumbers.h"
#include "calculator/logwindowhost/LogWindowTexts.h"
#include "fuellog/units/Currency.h"
#include "logwindow/LogChartLook.h"

#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPen>
#include <QTimeZone>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

const QColor kFuelColor(0x1f, 0x6f, 0xb4);
const QColor kCostColor(0xd9, 0x6c, 0x10);

constexpr int kDateTicks = 5;

// Up to this many fills each gets a marker: a single fill draws no line, and a few make a
// line whose fills are worth seeing. More would overlap into a thicker line, and drawing
// thousands of markers is most of the cost of opening a long log.
constexpr qsizetype kMostMarkedFills = 150;

// The start of the day in the system's time zone. Through the zone rather than through the C
// library's local time, which reads the zone file again for every date: a long log has
// thousands.
double DateX(const QDate& date, const QTimeZone& zone) {
    return double(date.startOfDay(zone).toMSecsSinceEpoch());
}

// Where each point of the series lies on the date axis, shared by every line.
QList<double> DatesOf(const QList<TConsumptionPoint>& series, const QTimeZone& zone) {
    QList<double> dates;
    dates.reserve(series.size());
    for (const TConsumptionPoint& point : series)
        dates.append(DateX(point.Date, zone));
    return dates;
}

using TFigure = std::function<std::optional<double>(const TFuelSums&)>;

// The points of one figure, skipping fills where it has no value (no distance driven).
QList<QPointF> PointsOf(const QList<TConsumptionPoint>& series, const QList<double>& dates,
                        const TFigure& figure, bool average) {
    QList<QPointF> points;
    points.reserve(series.size());
    for (qsizetype i = 0; i < series.size(); ++i) {
        if (const auto value = figure(average ? series[i].Window : series[i].Sums))
            points.append({dates[i], *value});
    }
    return points;
}

std::optional<double> CostPerDistanceOf(const TFuelSums& sums) {
    return sums.CostPerDistance();
}

// An axis that holds every point of its lines with a little room, on round numbers.
void FitValues(QValueAxis* axis, const QList<QPointF>& a, const QList<QPointF>& b) {
    double low = 0, high = 1;
    bool first = true;
    for (const QList<QPointF>* points : {&a, &b}) {
        for (const QPointF& point : *points) {
            low = first ? point.y() : std::min(low, point.y());
            high = first ? point.y() : std::max(high, point.y());
            first = false;
        }
    }
    FitValueAxis(*axis, low, high);
}

} // namespace

TConsumptionChart::TConsumptionChart(QWidget* parent) : QChartView(parent) {
    PrepareLogChart(*this);
    QChart* chart = this->chart();

    m_dates = new QDateTimeAxis(chart);
    m_dates->setFormat(QStringLiteral("yyyy-MM-dd"));
    m_dates->setTickCount(kDateTicks);
    chart->addAxis(m_dates, Qt::AlignBottom);
    m_fuelAxis = new QValueAxis(chart);
    m_fuelAxis->setLabelsColor(kFuelColor);
    chart->addAxis(m_fuelAxis, Qt::AlignLeft);
    m_costAxis = new QValueAxis(chart);
    m_costAxis->setLabelsColor(kCostColor);
    chart->addAxis(m_costAxis, Qt::AlignRight);

    m_lines = {AddLine(m_fuelAxis, kFuelColor, false), AddLine(m_fuelAxis, kFuelColor, true),
               AddLine(m_costAxis, kCostColor, false), AddLine(m_costAxis, kCostColor, true)};
    Show({}, {}, TConsumptionForm::LitresPer100Km);
}

// Each average follows its figure in the legend, which names the figures; the axes say only
// their units, which fit beside the chart at its least height in every language.
void TConsumptionChart::ShowTexts() {
    const TLogWindowTexts& texts = LogTexts();
    const QString costUnit = MoneySymbol(m_units.Currency) + u'/' + UnitSymbol(m_units.Distance);
    m_fuelAxis->setTitleText(UnitSymbol(m_form));
    m_costAxis->setTitleText(costUnit);
    const QString average = FillLogText(texts.ChartAverage, {std::int64_t(AverageWindow)});
    m_lines[int(TChartLine::FuelPer100)]->setName(
        TextWithUnit(texts.ChartFuelPer100, UnitSymbol(m_form)));
    m_lines[int(TChartLine::FuelPer100Average)]->setName(average);
    m_lines[int(TChartLine::CostPerDistance)]->setName(
        TextWithUnit(texts.ChartCostPerDistance, costUnit));
    m_lines[int(TChartLine::CostPerDistanceAverage)]->setName(average);
    ShowTitle();
}

// The chart says so when it has no point to draw, and what a point is when it is not a fill.
void TConsumptionChart::ShowTitle() {
    const TLogWindowTexts& texts = LogTexts();
    if (m_lines[int(TChartLine::FuelPer100)]->count() == 0)
        chart()->setTitle(texts.ChartEmpty);
    else if (m_grouping == TChartGrouping::Month)
        chart()->setTitle(texts.ChartByMonth);
    else if (m_grouping == TChartGrouping::Year)
        chart()->setTitle(texts.ChartByYear);
    else
        chart()->setTitle({});
}

QLineSeries* TConsumptionChart::AddLine(QValueAxis* axis, const QColor& color, bool average) {
    auto* line = new QLineSeries(chart());
    QPen pen(color, average ? 2.5 : 1.5);
    if (!average)
        pen.setColor(color.lighter(125));
    else
        pen.setStyle(Qt::DashLine);
    line->setPen(pen);
    chart()->addSeries(line);
    line->attachAxis(m_dates);
    line->attachAxis(axis);
    return line;
}

void TConsumptionChart::Show(const TChartSeries& shown, const TVehicleUnits& units,
                             TConsumptionForm form) {
    m_grouping = shown.Grouping;
    m_units = units;
    m_form = form;
    chart()->setLocale(NumberLocale()); // the user's decimal mark may have changed meanwhile
    const QList<TConsumptionPoint>& series = shown.Points;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QList<double> dates = DatesOf(series, zone);
    const TFigure consumption = [&](const TFuelSums& sums) {
        return ConsumptionIn(form, sums.Distance, sums.Fuel, units);
    };
    const QList<QPointF> fuel = PointsOf(series, dates, consumption, false);
    const QList<QPointF> fuelAverage = PointsOf(series, dates, consumption, true);
    const QList<QPointF> cost = PointsOf(series, dates, CostPerDistanceOf, false);
    const QList<QPointF> costAverage = PointsOf(series, dates, CostPerDistanceOf, true);
    m_lines[int(TChartLine::FuelPer100)]->replace(fuel);
    m_lines[int(TChartLine::FuelPer100Average)]->replace(fuelAverage);
    m_lines[int(TChartLine::CostPerDistance)]->replace(cost);
    m_lines[int(TChartLine::CostPerDistanceAverage)]->replace(costAverage);
    for (const TChartLine figure : {TChartLine::FuelPer100, TChartLine::CostPerDistance}) {
        QLineSeries* line = m_lines[int(figure)];
        line->setPointsVisible(line->count() <= kMostMarkedFills);
    }
    FitDates(fuel, zone);
    FitValues(m_fuelAxis, fuel, fuelAverage);
    FitValues(m_costAxis, cost, costAverage);
    ShowTexts();
}

// The dates of the points, or the days around a single one, or around today, as many as put
// each tick on a day.
void TConsumptionChart::FitDates(const QList<QPointF>& points, const QTimeZone& zone) {
    constexpr double kDay = 24 * 3600 * 1000.0;
    double first = DateX(QDate::currentDate(), zone);
    double last = first;
    if (!points.isEmpty()) {
        first = points.first().x();
        last = points.last().x();
    }
    if (last - first < kDay) {
        first -= (kDateTicks - 1) / 2 * kDay;
        last += (kDateTicks - 1) / 2 * kDay;
    }
    m_dates->setRange(QDateTime::fromMSecsSinceEpoch(qint64(first)),
                      QDateTime::fromMSecsSinceEpoch(qint64(last)));
}

const QLineSeries& TConsumptionChart::Line(TChartLine line) const {
    return *m_lines[int(line)];
}
