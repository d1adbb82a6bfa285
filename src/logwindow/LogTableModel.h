#pragma once

#include "fuellog/FillUp.h"
#include "fuellog/LogRows.h"
#include "fuellog/units/VehicleUnits.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QString>

#include <functional>

class TFuelLog;

// One vehicle's fill-ups as a table, one row each, with the consumption of every full fill
// (the partial fills before it included; none where a missed fill leaves it unknown), in the
// form the program shows consumption in. Numbers are written from their values, each kind
// with its own decimals (LogNumbers.h); the headers name the vehicle's units. The date and the note
// may be edited, and a fill marked partial or missed with a click; an edit is written to the
// log at once, and one the log refuses leaves the cell as it was.
//
// Rows are read from the log a page at a time as the view scrolls to them, in the order the
// view sorts by, which the log sorts: a log of a million fill-ups opens as fast as a short one.
class TLogTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn {
        DateColumn,
        BeginOdometerColumn,
        EndOdometerColumn,
        DistanceColumn,
        FuelColumn,
        PricePerUnitColumn,
        TotalColumn,
        PartialColumn,
        MissedColumn,
        NoteColumn,
        FuelPer100Column,
        ColumnCount
    };
    // `log` must outlive the model.
    TLogTableModel(TFuelLog& log, QString vehicle, QObject* parent = nullptr);

    // Rows read from the log at a time.
    static constexpr int PageRows = 256;

    // Reads the vehicle's units and fill-ups again, as many as were read before, in the
    // consumption form in force. Raises EFuelLogError, leaving the table empty.
    void Reload();
    // Tells the views that the headers and the "yes" of the marks are to be read again,
    // after the texts in force changed.
    void ShowTexts();
    const TFillUp& FillUpAt(int row) const { return m_rows.at(row).FillUp; }
    // The text of the language in force a column's header shows before its unit.
    static QString HeaderText(int column);
    // The widest text `column` commonly holds (a large figure in the log's number formats, a
    // date, the "yes" of the texts in force), by which its width is chosen without reading
    // every row. Empty for the note, which has no such width.
    QString WidestSample(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // A date, a note or a mark was written to the log.
    void LogChanged();
    // An edit was refused (a date that is not one) or the log could not save it.
    void EditRefused(const QString& message);
    // An edit was not saved because another program holds the log at `logPath`; setData with
    // the same `index`, `value` and `role` makes it again.
    void EditInUse(const QString& logPath, const QPersistentModelIndex& index,
                   const QVariant& value, int role);

private:
    QList<TLogRow> ReadRows(const TLogRow* after, int count) const;
    // Reads the rows shown again after a change or a new order, keeping the view's selection
    // and current cell on the same fill-ups.
    void ReadAgain();
    bool SetDate(int row, const QVariant& value);
    bool SetNote(int row, const QVariant& value);
    // The partial or the missed mark, by its column.
    bool SetMark(int row, int column, const QVariant& checkState);
    // After a change was written: the rows read again, in their new places.
    void Changed();
    bool Write(const std::function<void()>& change, const QModelIndex& index, const QVariant& value,
               int role = Qt::EditRole);
    QVariant Shown(const TLogRow& row, int column) const;
    QString UnitOf(int column) const;

    TFuelLog& m_log;
    QString m_vehicle;
    TLogOrder m_order;
    TVehicleUnits m_units;
    TConsumptionForm m_form = TConsumptionForm::LitresPer100Km;
    QList<TLogRow> m_rows; // the first rows in m_order, as far as the view has scrolled
    bool m_atEnd = true;   // every row is read
};
