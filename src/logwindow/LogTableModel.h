#pragma once

#include "fuellog/FillUp.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QString>

#include <functional>

class TFuelLog;

// One vehicle's fill-ups as a table, one row each, with the consumption of every full fill
// (the partial fills before it included; none where a missed fill leaves it unknown). Numbers
// show as they were typed, so nothing the user wrote is rounded away. The date and the note
// may be edited, and a fill marked partial or missed with a click; an edit is written to the
// log at once, and one the log refuses leaves the cell as it was.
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
    // What a sorted view compares: dates, numbers and flags as values, not as their text.
    static constexpr int SortRole = Qt::UserRole;

    // `log` must outlive the model.
    TLogTableModel(TFuelLog& log, QString vehicle, QObject* parent = nullptr);

    // Reads the vehicle's fill-ups again. Raises EFuelLogError, leaving the table empty.
    void Reload();
    // Tells the views that the headers and the "yes" of the marks are to be read again,
    // after the texts in force changed.
    void ShowTexts();
    const QList<TFillUp>& FillUps() const { return m_fillUps; }
    const TFillUp& FillUpAt(int row) const { return m_fillUps.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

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
    void SetFillUps(QList<TFillUp> fillUps);
    void UpdateConsumption();
    bool SetDate(int row, const QVariant& value);
    bool SetNote(int row, const QVariant& value);
    // The partial or the missed mark, by its column.
    bool SetMark(int row, int column, const QVariant& checkState);
    // After the cell at `row`, `column` changed what the consumption follows from.
    void ConsumptionChanged(int row, int column);
    bool Write(const std::function<void()>& change, const QModelIndex& index, const QVariant& value,
               int role = Qt::EditRole);
    QVariant Shown(const TFillUp& fillUp, int column) const;
    QVariant SortValue(const TFillUp& fillUp, int column) const;

    TFuelLog& m_log;
    QString m_vehicle;
    QList<TFillUp> m_fillUps;
    QHash<qint64, double> m_fuelPer100; // by the Id of each full fill that has a value
};
