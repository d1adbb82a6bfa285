/*
 * Turns the log's statistics by period into a table, a chart and a note, under controls that
 * choose the range, the vehicles and the grouping. A change of a control, of LogDisplay or of the
 * log leads to Refresh, which runs Compute on a visible panel and marks a hidden one stale for
 * showEvent to catch up. Compute fills the list of years before it reads the range, and writes the
 * headers before the chart, which takes its names from them. Changed texts are gathered into one
 * queued ShowTexts, which ends in Refresh too.
 */
#include "logwindow/StatisticsPanel.h"

#include "calculator/logwindowhost/LogDisplay.h"
#include "calculator/logwindowhost/LogNumbers.h"
#include "calculator/logwindowhost/LogWindowTexts.h"
#include "fuellog/TFuelLog.h"
#include "fuellog/units/Currency.h"
#include "logwindow/CostChart.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace {

// What a cost column shows when the costs of different currencies cannot be added.
const QString kNotComparable = QStringLiteral("—");

constexpr int kTableWidth = 600;
constexpr int kChartWidth = 300;
// Wins over the 2:1 split of the widths above in a narrow panel: a third of 600 px would be 200,
// yet the chart keeps 260.
constexpr int kChartMinimumWidth = 260;

// Dates as the table of fill-ups writes them.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Text of a figure, empty without a value.
template <class Shown> QString Figure(std::optional<double> value, Shown shown) {
    // Tests whether there is a value, not what it is, so a figure of 0 is still shown.
    return value ? shown(*value) : QString();
}

QTableWidgetItem* Cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The columns that lose their meaning when currencies are mixed. Both the headers' tooltips and
// the cells' dashes go by this list, so a new column of money belongs here too.
bool IsCostColumn(int column) {
    return column == TStatisticsPanel::CostColumn ||
           column == TStatisticsPanel::CostPerDistanceColumn ||
           column == TStatisticsPanel::PriceColumn;
}

} // namespace

TStatsRange StatsRangeOf(TStatsRangeChoice choice, int year, const QDate& from, const QDate& to,
                         const QDate& today) {
    switch (choice) {
    case TStatsRangeChoice::All:
        break;
    case TStatsRangeChoice::ThisYear:
        return {QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
    case TStatsRangeChoice::LastTwelveMonths: {
        // For 2024-03-15 `month` is 2024-03-01, and the range runs from 2023-04-01 to 2024-03-31,
        // twelve whole months. Counting from the first keeps addMonths from shortening a day such
        // as the 31st.
        const QDate month(today.year(), today.month(), 1);
        return {month.addMonths(-11), month.addDays(month.daysInMonth() - 1)};
    }
    case TStatsRangeChoice::OneYear:
        return {QDate(year, 1, 1), QDate(year, 12, 31)};
    case TStatsRangeChoice::FromTo:
        return {from, to};
    }
    // Reached for All: the default range, the same one FillYears passes to get the years of the
    // log.
    return {};
}

// Reads nothing from the log: m_stale starts as true, so the first showEvent does the first
// Compute.
TStatisticsPanel::TStatisticsPanel(const TFuelLog& log, QString vehicle, QWidget* parent)
    : QWidget(parent), m_log(log), m_vehicle(std::move(vehicle)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateControls());
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->hide();
    layout->addWidget(m_note);
    CreateTable();
    m_chart = new TCostChart(this);
    m_chart->setFocusPolicy(Qt::NoFocus);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_table);
    splitter->addWidget(m_chart);
    splitter->setChildrenCollapsible(false);
    // The table takes what it needs at first and leaves the chart room to name its periods;
    // the splitter shares out a different width in the same proportions.
    m_chart->setMinimumWidth(kChartMinimumWidth);
    splitter->setSizes({kTableWidth, kChartWidth});
    layout->addWidget(splitter, 1);
    // Reading order: the range and its dates, then whose and by what, then the table.
    setTabOrder(m_range, m_year);
    setTabOrder(m_year, m_from);
    setTabOrder(m_from, m_to);
    setTabOrder(m_to, m_scope);
    setTabOrder(m_scope, m_grouping);
    setTabOrder(m_grouping, m_table);
    // The lists get their items and first choices before ConnectControls, so nothing set up here
    // can start a Refresh.
    ShowItemTexts();
    EnableChoices();
    ConnectControls();
}

// Two rows of labelled choices; each label's key reaches its control.
QWidget* TStatisticsPanel::CreateControls() {
    auto* controls = new QWidget(this);
    auto* rows = new QVBoxLayout(controls);
    rows->setContentsMargins(0, 0, 0, 0);
    // `label` refers to the panel's member: the label is made without a text, and ShowItemTexts
    // fills it now and after each change of texts.
    const auto labelled = [controls](QHBoxLayout* row, QLabel*& label, QWidget* control) {
        label = new QLabel(controls);
        label->setBuddy(control);
        row->addWidget(label);
        row->addWidget(control);
    };
    m_range = new QComboBox(controls);
    m_year = new QComboBox(controls);
    const QDate today = QDate::currentDate();
    m_from = new QDateEdit(QDate(today.year(), 1, 1), controls);
    m_to = new QDateEdit(today, controls);
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setDisplayFormat(kDateFormat);
        edit->setCalendarPopup(true);
    }
    auto* first = new QHBoxLayout;
    labelled(first, m_rangeLabel, m_range);
    labelled(first, m_yearLabel, m_year);
    labelled(first, m_fromLabel, m_from);
    labelled(first, m_toLabel, m_to);
    first->addStretch(1);
    m_scope = new QComboBox(controls);
    m_grouping = new QComboBox(controls);
    auto* second = new QHBoxLayout;
    labelled(second, m_scopeLabel, m_scope);
    labelled(second, m_groupingLabel, m_grouping);
    second->addStretch(1);
    rows->addLayout(first);
    rows->addLayout(second);
    return controls;
}

void TStatisticsPanel::CreateTable() {
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // ShowHeaders and ShowChart use these items without a check, and horizontalHeaderItem gives
    // null for a column that has none.
    for (int column = 0; column < ColumnCount; ++column)
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem);
}

void TStatisticsPanel::ConnectControls() {
    for (QComboBox* box : {m_range, m_year, m_scope, m_grouping}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            EnableChoices();
            Refresh();
        });
    }
    for (QDateEdit* edit : {m_from, m_to})
        connect(edit, &QDateEdit::dateChanged, this, &TStatisticsPanel::Refresh);
    // With the panel as their receiver, this connection and the next end when it is destroyed.
    connect(&LogDisplay(), &TLogDisplay::Changed, this, &TStatisticsPanel::Refresh);
    // A language chosen writes its texts one by one: they are shown once, after the last.
    connect(&LogTexts(), &TTextHolder::Changed, this, [this] {
        // The first change of a burst queues ShowTexts for the event loop; those after it find the
        // flag set and queue nothing, so fifty texts written in a row make one call.
        if (!m_textsPending)
            QMetaObject::invokeMethod(this, &TStatisticsPanel::ShowTexts, Qt::QueuedConnection);
        m_textsPending = true;
    });
}

void TStatisticsPanel::ShowTexts() {
    // Cleared before the texts are read, so that a change from here on queues a run of its own.
    m_textsPending = false;
    ShowItemTexts();
    // The headers and the note are made of texts too.
    Refresh();
    // Sent for a hidden panel as well, where Refresh has only set the stale mark.
    emit TextsShown();
}

// The labels and the lists' items, each list keeping its choice.
void TStatisticsPanel::ShowItemTexts() {
    // What a screen reader calls the table: the tab's name, without its key's mark.
    m_table->setAccessibleName(QString(LogTexts().StatisticsTab).remove(u'&'));
    const TLogWindowTexts& texts = LogTexts();
    m_rangeLabel->setText(texts.StatsRange);
    m_yearLabel->setText(texts.StatsYear);
    m_fromLabel->setText(texts.StatsFrom);
    m_toLabel->setText(texts.StatsTo);
    m_scopeLabel->setText(texts.StatsScope);
    m_groupingLabel->setText(texts.StatsGrouping);
    const auto items = [](QComboBox* box, const QStringList& names) {
        // Otherwise clear would report the index -1 and start a Refresh with a list half filled.
        const QSignalBlocker quiet(box);
        // A list still empty has the index -1, which becomes 0, the first choice. Later calls find
        // the same number of names, so the old index still fits.
        const int chosen = std::max(0, box->currentIndex());
        box->clear();
        box->addItems(names);
        box->setCurrentIndex(chosen);
    };
    // The order of the items carries their meaning: the range's index is cast to
    // TStatsRangeChoice, while Vehicle and Grouping take index 1 for all vehicles and for years.
    items(m_range, {texts.StatsRangeAll, texts.StatsRangeThisYear, texts.StatsRangeLast12Months,
                    texts.StatsRangeOneYear, texts.StatsRangeFromTo});
    items(m_scope, {texts.StatsThisVehicle, texts.StatsAllVehicles});
    items(m_grouping, {texts.StatsByMonth, texts.StatsByYear});
}

// The year is chosen for one year, the dates for a range of them.
void TStatisticsPanel::EnableChoices() {
    const auto choice = TStatsRangeChoice(m_range->currentIndex());
    for (QWidget* widget : std::initializer_list<QWidget*>{m_yearLabel, m_year})
        widget->setEnabled(choice == TStatsRangeChoice::OneYear);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_fromLabel, m_from, m_toLabel, m_to})
        widget->setEnabled(choice == TStatsRangeChoice::FromTo);
}

void TStatisticsPanel::Refresh() {
    // Also the case while another tab is in front: changes made meanwhile cost no reading of the
    // log, however many there are.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    // Cleared before the reading, so after an error merely showing the panel again does not retry;
    // the next Refresh does.
    m_stale = false;
    // An error of the log is said in the note: the panel stays usable, and no exception
    // leaves through Qt.
    try {
        Compute();
    } catch (const EFuelLogError& error) {
        // Empties what an earlier run has shown, so that no old figures stand beside the message.
        m_table->setRowCount(0);
        m_chart->Show({});
        ShowNote(error.MessageText());
    }
}

void TStatisticsPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The panel already counts as visible here, so Refresh goes on to Compute. Switching tabs to
    // and fro without a change in between reads nothing.
    if (m_stale)
        Refresh();
}

void TStatisticsPanel::Compute() {
    const QString vehicle = Vehicle();
    // Has to precede ChosenRange: when the vehicles shown have no fill-ups in the chosen year, the
    // list moves to another year, and the range must follow it.
    FillYears(vehicle);
    const TConsumptionForm form = LogDisplay().ConsumptionForm();
    const TVehicleUnits target = UnitsOfForm(form);
    const TStatsRange range = ChosenRange();
    const TStatsInUnits periods = m_log.StatisticsInUnits(vehicle, range, Grouping(), target);
    // The whole range from its periods, rather than a second pass over the log.
    const TStatsInUnits whole = WholeOf(periods);
    ShowHeaders(periods, form);
    ShowTable(periods, whole, form);
    ShowChart(periods, form);
    // The lack of periods is said first; failing that, the text on currencies is empty for a
    // single currency, which hides the note.
    ShowNote(periods.Periods.isEmpty() ? LogTexts().StatsEmpty : MixedCurrenciesText(periods));
}

// The years the log holds for the vehicles shown, the latest first, keeping the one chosen
// while it is there.
void TStatisticsPanel::FillYears(const QString& vehicle) {
    // Asked for with the default range rather than the chosen one, or picking one year would leave
    // only that year in the list. Prepending turns 2022, 2023, 2024 into 2024, 2023, 2022.
    QStringList years;
    for (const TPeriodStats& year : m_log.Statistics(vehicle, {}, TStatsGrouping::Year))
        years.prepend(year.Period);
    // The refill would otherwise emit currentIndexChanged, whose handler calls Refresh and so
    // comes back here.
    const QSignalBlocker quiet(m_year);
    const QString chosen = m_year->currentText();
    m_year->clear();
    m_year->addItems(years);
    // A year that is gone gives -1, which becomes 0, the first in the list. On an empty list this
    // selects nothing.
    m_year->setCurrentIndex(std::max(0, int(years.indexOf(chosen))));
}

TStatsRange TStatisticsPanel::ChosenRange() const {
    const QDate today = QDate::currentDate();
    bool isYear = false;
    // Fails when the list has no years, and the current year then stands in.
    const int year = m_year->currentText().toInt(&isYear);
    return StatsRangeOf(TStatsRangeChoice(m_range->currentIndex()), isYear ? year : today.year(),
                        m_from->date(), m_to->date(), today);
}

QString TStatisticsPanel::Vehicle() const {
    // The log is asked for all vehicles by an empty name.
    return m_scope->currentIndex() == 1 ? QString() : m_vehicle;
}

TStatsGrouping TStatisticsPanel::Grouping() const {
    return m_grouping->currentIndex() == 1 ? TStatsGrouping::Year : TStatsGrouping::Month;
}

// Each figure's name with its unit: "Distance (km)", "Cost (€)", "Consumption (L/100 km)".
void TStatisticsPanel::ShowHeaders(const TStatsInUnits& stats, TConsumptionForm form) {
    const TLogWindowTexts& texts = LogTexts();
    const QString distance = UnitSymbol(stats.Units.Distance);
    const QString fuel = UnitSymbol(stats.Units.Fuel);
    const QString money = MoneySymbol(stats.Units.Currency);
    // Matched to TColumn by position alone. An entry too few still compiles and leaves the last
    // header empty, so a new column needs its text in the same place here and in ShowRow.
    const std::array<QString, ColumnCount> headers = {
        texts.StatsPeriod,
        texts.StatsFillUps,
        TextWithUnit(texts.StatsDistance, distance),
        TextWithUnit(texts.StatsFuel, fuel),
        TextWithUnit(texts.StatsCost, money),
        TextWithUnit(texts.StatsConsumption, UnitSymbol(form)),
        TextWithUnit(FillLogText(texts.StatsCostPerDistance, {distance}), money),
        TextWithUnit(FillLogText(texts.StatsPricePerUnit, {fuel}), money)};
    const QString why = MixedCurrenciesText(stats);
    for (int column = 0; column < ColumnCount; ++column) {
        QTableWidgetItem* header = m_table->horizontalHeaderItem(column);
        header->setText(headers[std::size_t(column)]);
        // Set even when `why` is empty, because the header items stay from one run to the next: a
        // hint about mixed currencies must go once the range has a single one.
        header->setToolTip(IsCostColumn(column) ? why : QString());
    }
}

void TStatisticsPanel::ShowTable(const TStatsInUnits& periods, const TStatsInUnits& whole,
                                 TConsumptionForm form) {
    const qsizetype count = periods.Periods.size();
    // Three months make four rows: 0 to 2 for the months and 3 for the whole range. Without
    // periods there is no row of totals either.
    m_table->setRowCount(count == 0 ? 0 : int(count) + 1);
    for (qsizetype row = 0; row < count; ++row)
        ShowRow(int(row), periods.Periods[row].Period, periods.Periods[row], periods, form);
    if (count == 0)
        return;
    // Passes `whole` for the units and currencies too, so the totals follow the same rules as the
    // periods.
    ShowRow(int(count), LogTexts().StatsWholeRange, whole.Periods.value(0), whole, form);
    for (int column = 0; column < ColumnCount; ++column) {
        QTableWidgetItem* item = m_table->item(int(count), column);
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    // Comes after the totals are made bold, since bold text is wider and has to count in the
    // widths.
    m_table->resizeColumnsToContents();
}

void TStatisticsPanel::ShowRow(int row, const QString& period, const TPeriodStats& stats,
                               const TStatsInUnits& all, TConsumptionForm form) {
    const QString& currency = all.Units.Currency;
    // Distance, fuel and cost come from All, but consumption and cost per distance from Settled,
    // so they need not equal what dividing the row's own figures gives. The order is TColumn's, as
    // in ShowHeaders.
    const std::array<QString, ColumnCount> texts = {
        period,
        QString::number(stats.FillUps),
        ShownDistance(stats.All.Distance),
        ShownFuel(stats.All.Fuel),
        ShownMoney(stats.All.Cost, currency),
        Figure(ConsumptionIn(form, stats.Settled.Distance, stats.Settled.Fuel, all.Units),
               ShownConsumption),
        Figure(stats.Settled.CostPerDistance(), ShownCostPerDistance),
        Figure(stats.PricePerUnit(), ShownPrice)};
    const QString why = MixedCurrenciesText(all);
    for (int column = 0; column < ColumnCount; ++column) {
        // One flag holds for the whole table: a month's costs become dashes even if that month was
        // paid in one currency.
        const bool hidden = all.MixedCurrencies && IsCostColumn(column);
        QTableWidgetItem* item =
            Cell(hidden ? kNotComparable : texts[std::size_t(column)], column != PeriodColumn);
        if (hidden)
            item->setToolTip(why);
        // The table owns the new item and deletes the one it replaces, so no pointer to a cell may
        // be kept across a Refresh.
        m_table->setItem(row, column, item);
    }
}

void TStatisticsPanel::ShowChart(const TStatsInUnits& periods, TConsumptionForm form) {
    TCostChartData data;
    for (const TPeriodStats& stats : periods.Periods) {
        data.Periods.append(stats.Period);
        // The costs are given for all the periods or for none, so a partial list never reaches the
        // chart.
        if (!periods.MixedCurrencies)
            data.Costs.append(stats.All.Cost);
        // Appended without a value too, which keeps each entry at the index of its period.
        data.Consumption.append(
            ConsumptionIn(form, stats.Settled.Distance, stats.Settled.Fuel, periods.Units));
    }
    data.CostName = m_table->horizontalHeaderItem(CostColumn)->text();
    data.ConsumptionName = m_table->horizontalHeaderItem(ConsumptionColumn)->text();
    // Why no bar is drawn is in the note above, too long for a title.
    data.Title = periods.Periods.isEmpty() ? LogTexts().StatsEmpty : QString();
    m_chart->Show(data);
}

void TStatisticsPanel::ShowNote(const QString& text) {
    m_note->setText(text);
    m_note->setVisible(!text.isEmpty());
}

QString TStatisticsPanel::MixedCurrenciesText(const TStatsInUnits& stats) const {
    if (!stats.MixedCurrencies)
        return {};
    QStringList names;
    // Fill-ups without a currency count as one of their own: EUR and an empty name give "EUR, "
    // followed by the text of StatsNoCurrency.
    for (const QString& currency : stats.Currencies)
        names += currency.isEmpty() ? LogTexts().StatsNoCurrency : currency;
    return FillLogText(LogTexts().StatsMixedCurrencies, {names.join(QStringLiteral(", "))});
}
