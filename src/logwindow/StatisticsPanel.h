#pragma once

#include "fuellog/LogStatisticsInUnits.h"
#include "fuellog/units/Units.h"

#include <QDate>
#include <QString>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QTableWidget;
class TCostChart;
class TFuelLog;

// The ranges the statistics tab offers, in the order of its list.
enum class TStatsRangeChoice { All, ThisYear, LastTwelveMonths, OneYear, FromTo };

// The days a choice counts on `today`: the last twelve months are whole months, this one
// among them; `year` counts for OneYear only, `from` and `to` for FromTo only.
TStatsRange StatsRangeOf(TStatsRangeChoice choice, int year, const QDate& from, const QDate& to,
                         const QDate& today);

// The log window's statistics tab: what one vehicle, or all of them, drove, filled and paid
// in each month or year of a range, with the consumption in the program's form, as a table
// (the whole range's totals last) and as a chart of the costs. Every figure is summed by the
// log (TFuelLog::StatisticsInUnits); the panel never reads the fill-ups. All vehicles are
// added up in the units of the consumption form; when they pay in different currencies, the
// costs show a dash and the note says why. It reads the log while it is shown, and when it
// is shown again after Refresh; it follows the texts and LogDisplay's form by itself.
class TStatisticsPanel : public QWidget {
    Q_OBJECT

public:
    enum TColumn {
        PeriodColumn,
        FillUpsColumn,
        DistanceColumn,
        FuelColumn,
        CostColumn,
        ConsumptionColumn,
        CostPerDistanceColumn,
        PriceColumn,
        ColumnCount
    };

    // `log` must outlive the panel.
    TStatisticsPanel(const TFuelLog& log, QString vehicle, QWidget* parent = nullptr);

    // For a change of the log: reads it again now when shown, else when next shown.
    void Refresh();
    // Shows the texts in force (LogTexts()) again.
    void ShowTexts();

    QComboBox& RangeBox() const { return *m_range; }
    QComboBox& YearBox() const { return *m_year; }
    QDateEdit& FromEdit() const { return *m_from; }
    QDateEdit& ToEdit() const { return *m_to; }
    QComboBox& ScopeBox() const { return *m_scope; }
    QComboBox& GroupingBox() const { return *m_grouping; }
    const QTableWidget& Table() const { return *m_table; }
    const TCostChart& Chart() const { return *m_chart; }
    const QLabel& Note() const { return *m_note; }

signals:
    // After ShowTexts, for whoever names the tab.
    void TextsShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateControls();
    void CreateTable();
    void ConnectControls();
    void ShowItemTexts();
    void EnableChoices();
    void Compute();
    void FillYears(const QString& vehicle);
    TStatsRange ChosenRange() const;
    QString Vehicle() const;
    TStatsGrouping Grouping() const;
    void ShowHeaders(const TStatsInUnits& stats, TConsumptionForm form);
    void ShowTable(const TStatsInUnits& periods, const TStatsInUnits& whole, TConsumptionForm form);
    void ShowRow(int row, const QString& period, const TPeriodStats& stats,
                 const TStatsInUnits& all, TConsumptionForm form);
    void ShowChart(const TStatsInUnits& periods, TConsumptionForm form);
    void ShowNote(const QString& text);
    QString MixedCurrenciesText(const TStatsInUnits& stats) const;

    const TFuelLog& m_log;
    QString m_vehicle;
    QLabel* m_rangeLabel = nullptr;
    QComboBox* m_range = nullptr;
    QLabel* m_yearLabel = nullptr;
    QComboBox* m_year = nullptr;
    QLabel* m_fromLabel = nullptr;
    QDateEdit* m_from = nullptr;
    QLabel* m_toLabel = nullptr;
    QDateEdit* m_to = nullptr;
    QLabel* m_scopeLabel = nullptr;
    QComboBox* m_scope = nullptr;
    QLabel* m_groupingLabel = nullptr;
    QComboBox* m_grouping = nullptr;
    QLabel* m_note = nullptr;
    QTableWidget* m_table = nullptr;
    TCostChart* m_chart = nullptr;
    bool m_stale = true;
    bool m_textsPending = false;
};
