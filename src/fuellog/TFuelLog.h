#pragma once

#include "fuellog/FillUp.h"
#include "fuellog/FillUpRows.h"
#include "fuellog/FuelLogError.h"
#include "fuellog/FuelTotals.h"
#include "fuellog/LogChart.h"
#include "fuellog/LogEntry.h"
#include "fuellog/LogRows.h"
#include "fuellog/LogStatistics.h"
#include "fuellog/LogStatisticsInUnits.h"
#include "fuellog/units/VehicleUnits.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class QSqlQuery;
class TBackgroundCheck;

// A vehicle deleted with its fill-ups, as RestoreVehicle takes it back.
struct TRemovedVehicle {
    qint64 Id = 0;
    QString Name;
    TVehicleUnits Units;
    QList<TFillUp> FillUps; // in the log's order
};

class TChangedFills;
class TLogConnection;

// The fuel log: every recorded fill-up of every vehicle, kept in one SQLite file.
//
// Looking never creates anything: a log whose file is missing reads as empty, and the file
// is made by the first change. Every change is one transaction, synced before it returns, so
// a crash leaves the log as it was or with the whole change. Every failure raises
// EFuelLogError naming the file and what happened; the file is never overwritten or deleted
// because of one. Fill-ups come back ordered by date, then beginning odometer, then the
// order they were recorded in.
//
// A log is used on the thread that opened it (a rule of Qt SQL's connections). Several logs
// may be open on one file, in one process or several; a reader does not wait for a writer. A
// writer waits for another's transaction a tenth of a second at most (the log is used on the
// user-interface thread), then raises InUse having changed nothing, and may be tried again.
class TFuelLog {
public:
    // Opens the log at `path` when the file exists. Raises EFuelLogError when it cannot be
    // used: it cannot be opened, is not a fuel log or is damaged, comes from a newer version
    // of the program, or it or its folder may not be written. An older layout is brought
    // forward here, in one transaction.
    explicit TFuelLog(const QString& path);
    ~TFuelLog();
    TFuelLog(const TFuelLog&) = delete;
    TFuelLog& operator=(const TFuelLog&) = delete;

    const QString& Path() const { return m_path; }
    // From now on the change that makes the file first makes its folder when that is missing
    // (CreatePrivateFolders), for a log kept in a folder of the user's that nothing has made
    // yet. By default a missing folder fails that change.
    void CreateFolderWhenMissing() { m_createsFolder = true; }
    // False until the file exists (made by the first change, or found at opening).
    bool Exists() const { return m_connection != nullptr; }

    // The name a fill-up without a vehicle gets when the log has none yet; the user
    // interface sets it in the user's language.
    void SetDefaultVehicleName(const QString& name) { m_defaultVehicle = name; }
    // The units and currency a vehicle made from now on takes (by Add, an import or
    // AddVehicle), and that a vehicle shows whose own were never chosen; the user interface
    // sets those of the user's locale.
    void SetNewVehicleUnits(const TVehicleUnits& units) { m_newVehicleUnits = units; }
    const TVehicleUnits& NewVehicleUnits() const { return m_newVehicleUnits; }

    // The vehicles' names, the first one first.
    QStringList Vehicles() const;
    // Every fill-up, or those of `vehicle` (letter case ignored).
    QList<TFillUp> FillUps() const;
    QList<TFillUp> FillUps(const QString& vehicle) const;
    // Every fill-up (of `vehicle`, or all when it is empty) in the log's order, each handed to
    // `visit` as it is read, so that memory does not grow with the log.
    void VisitFillUps(const QString& vehicle,
                      const std::function<void(const TFillUp&)>& visit) const;

    // What a view of one vehicle shows, read without visiting the vehicle's other fill-ups:
    // the same as taking them from FillUps(vehicle), whatever the log's size.
    // The last `count` fill-ups, in the log's order.
    QList<TFillUp> LastFillUps(const QString& vehicle, int count) const;
    // SumFillUps(FillUps(vehicle)).
    TFuelTotals Totals(const QString& vehicle) const;
    // ConsumptionSeries(FillUps(vehicle), window).
    QList<TConsumptionPoint> Consumption(const QString& vehicle, int window) const;
    // The points of the consumption chart: see ReadChartSeries.
    TChartSeries Chart(const QString& vehicle, int window) const;
    // Statistics of `vehicle` (all vehicles when it is empty): see ReadStatistics. A vehicle
    // the log does not have has none.
    QList<TPeriodStats> Statistics(const QString& vehicle, const TStatsRange& range,
                                   TStatsGrouping grouping) const;
    // The same in units that add up (see MergeStatistics): those of `vehicle` in its own
    // units, or, when it is empty, each vehicle's read on its own and converted into the
    // distance and fuel units of `allIn`.
    TStatsInUnits StatisticsInUnits(const QString& vehicle, const TStatsRange& range,
                                    TStatsGrouping grouping, const TVehicleUnits& allIn) const;
    // A page of rows: see ReadLogRows.
    QList<TLogRow> Rows(const QString& vehicle, const TLogOrder& order, const TLogRow* after,
                        int count) const;

    // Records `fillUp` (its Id is ignored), creating its vehicle when the log has none of that
    // name; its new Id. Raises BadValue for a fill-up without a valid date or with a number
    // that is not finite.
    qint64 Add(const TFillUp& fillUp);
    // Records all of `fillUps`, or, when one fails, none; their new Ids, in that order.
    QList<qint64> AddAll(const QList<TFillUp>& fillUps);
    // Records a batch of fill-ups; their new Ids, in that order.
    using TAddBatch = std::function<QList<qint64>(const QList<TFillUp>&)>;
    // Records, in one transaction, every batch `produce` hands to the TAddBatch it is given:
    // all of them, or, when one fails or `produce` raises, none, the exception going on. A
    // history of a million rows is added this way without being held whole.
    void AddBatches(const std::function<void(const TAddBatch& add)>& produce);
    // A fill-up entered with one odometer reading (LogEntry.h), of `vehicle` (letter case
    // ignored; empty: the log's first), read through the index whatever the log's size.
    TDateNeighbours Neighbours(const QString& vehicle, const QDate& date) const;
    // ReadingConflict(Neighbours(vehicle, date), reading).
    std::optional<TReadingConflict> CheckReading(const QString& vehicle, const QDate& date,
                                                 double reading) const;
    // Records `fillUp`, whose EndOdometer holds its one reading, beginning as
    // ChainedToNeighbours says (its BeginOdometer is ignored); its new Id. The fill after it,
    // when it began below the reading, begins at the reading from then on. All checked again
    // in the change's own transaction: BadValue naming the conflicting fill-up when the reading
    // does not fit (CheckReading), as for Add, having written nothing.
    qint64 AddReading(const TFillUp& fillUp);
    // Adds a vehicle without fill-ups; nothing when one of that name exists.
    void AddVehicle(const QString& name);

    // The units and currency the numbers of `vehicle` are in: those it was given, each one
    // never chosen from NewVehicleUnits. A vehicle the log does not have shows in those.
    TVehicleUnits VehicleUnits(const QString& vehicle) const;
    // Gives `vehicle` its units and currency. BadValue when the log has no such vehicle or the
    // currency is neither empty nor a code IsCurrencyCode knows. The numbers recorded stay as
    // they were typed: this says which units they were typed in.
    void SetVehicleUnits(const QString& vehicle, const TVehicleUnits& units);

    // How many fill-ups `vehicle` has, those every sum leaves out among them.
    int FillUpCount(const QString& vehicle) const;
    // Gives the vehicle `from` the name `to` (blanks around it dropped). BadValue when the log
    // has no vehicle `from`, when `to` is empty, or when another vehicle has that name (letter
    // case ignored; a vehicle may change the letter case of its own).
    void RenameVehicle(const QString& from, const QString& to);
    // Deletes the vehicle `name` and its fill-ups in one change; BadValue when there is none.
    TRemovedVehicle RemoveVehicle(const QString& name);
    // Records a removed vehicle again, under its own Id and name when they are free, and its
    // fill-ups as RestoreAll does; BadValue when a vehicle of that name was made meanwhile.
    void RestoreVehicle(const TRemovedVehicle& vehicle);

    // Edits in place; BadValue when no fill-up has `id` or the date is not valid.
    void SetDate(qint64 id, const QDate& date);
    void SetNote(qint64 id, const QString& note);
    void SetPartial(qint64 id, bool partial);
    void SetMissed(qint64 id, bool missed);
    // Deletes the fill-up `id` and returns it, for Restore to undo.
    TFillUp Remove(qint64 id);
    // Deletes the fill-ups `ids` and returns them in that order, all or, when one fails
    // (BadValue for an `id` no fill-up has), none.
    QList<TFillUp> RemoveAll(const QList<qint64>& ids);
    // RemoveAll, then, in the same transaction, each vehicle of `vehicles` (letter case
    // ignored) that no fill-up names any more: taking back an import that made them.
    QList<TFillUp> RemoveAll(const QList<qint64>& ids, const QStringList& vehicles);
    // Records `fillUp` again under its own Id, as it was before Remove.
    void Restore(const TFillUp& fillUp);
    // Records `fillUps` again, all or none: each under its own Id, or under a new one when a
    // fill-up recorded since has taken that Id.
    void RestoreAll(const QList<TFillUp>& fillUps);

private:
    void Attach();
    // Raises Corrupt once the check of a large log in the background found it damaged.
    void ThrowIfDamaged() const;
    const TLogConnection& Writable();
    // A fill-up's vehicle and place in the log's order.
    struct TLogPlace {
        qint64 VehicleId = 0;
        TLogKey Key;
    };

    QList<TFillUp> Select(const QString& sql, std::initializer_list<QVariant> values) const;
    void Visit(const QString& sql, std::initializer_list<QVariant> values,
               const std::function<void(const TFillUp&)>& visit) const;
    std::optional<qint64> FindVehicle(const QString& name) const;
    // FindVehicle, or the first vehicle for an empty name.
    std::optional<qint64> FindVehicleOrFirst(const QString& name) const;
    std::optional<qint64> FirstVehicleId() const; // the vehicle that comes first, if any
    TDateNeighbours NeighboursOf(qint64 vehicleId, const QDate& date) const;
    std::optional<TFillUp> FirstFillUp(const QString& where, qint64 vehicleId,
                                       const QDate& date) const;
    qint64 ExistingVehicle(const QString& name) const; // BadValue when there is none
    void RestoreFillUps(const QList<TFillUp>& fillUps, TChangedFills& changed);
    qint64 Insert(const TFillUp& fillUp, bool keepId, TChangedFills& changed);
    qint64 Insert(QSqlQuery& prepared, const TFillUp& fillUp, qint64 vehicleId, bool keepId,
                  TChangedFills& changed);
    TFillUp Delete(qint64 id, TChangedFills& changed);
    TLogPlace PlaceOf(qint64 id) const;
    bool HasId(qint64 id) const;
    qint64 VehicleId(const QString& name);
    void WriteVehicleUnits(qint64 vehicleId, const TVehicleUnits& units);
    // Runs `update`, an UPDATE of one flag taking the value and then the id.
    void SetMark(const QString& update, qint64 id, bool on);
    void CheckFillUp(const TFillUp& fillUp) const;
    void CheckFound(bool found, qint64 id) const;

    QString m_path;
    QString m_defaultVehicle = QStringLiteral("My vehicle");
    TVehicleUnits m_newVehicleUnits;
    bool m_createsFolder = false;
    std::unique_ptr<TLogConnection> m_connection;
    std::unique_ptr<TBackgroundCheck> m_check; // a large log's, while it is open
};
