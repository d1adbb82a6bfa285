#include "logwindow/LogTableModel.h"

#include "calculator/arithmetic/NumberFormat.h"
#include "calculator/logwindowhost/LogWindowTexts.h"
#include "common/DecimalSeparator.h"
#include "fuellog/FuelTotals.h"
#include "fuellog/TFuelLog.h"

#include <array>
#include <functional>

namespace {

// The column headers in the order of the columns.
const std::array<QString TLogWindowTexts::*, TLogTableModel::ColumnCount> kHeaders = {
    &TLogWindowTexts::Date,     &TLogWindowTexts::BeginOdometer, &TLogWindowTexts::EndOdometer,
    &TLogWindowTexts::Distance, &TLogWindowTexts::Fuel,          &TLogWindowTexts::PricePerUnit,
    &TLogWindowTexts::Total,    &TLogWindowTexts::Partial,       &TLogWindowTexts::Missed,
    &TLogWindowTexts::Note,     &TLogWindowTexts::FuelPer100};

// Decimals shown for a consumption: more would only show the noise of the pump's display.
constexpr int kConsumptionDecimals = 2;

QString Typed(const TLogNumber& number) {
    return number.Text.isEmpty() ? FormatGeneral(number.Value, DecimalSeparator()) : number.Text;
}

bool IsMarkColumn(int column) {
    return column == TLogTableModel::PartialColumn || column == TLogTableModel::MissedColumn;
}

bool IsNumberColumn(int column) {
    return column != TLogTableModel::DateColumn && !IsMarkColumn(column) &&
           column != TLogTableModel::NoteColumn;
}

// The mark a column shows and a click sets.
bool TFillUp::*MarkIn(int column) {
    return column == TLogTableModel::MissedColumn ? &TFillUp::Missed : &TFillUp::Partial;
}

bool MarkOf(const TFillUp& fillUp, int column) {
    return fillUp.*MarkIn(column);
}

} // namespace

TLogTableModel::TLogTableModel(TFuelLog& log, QString vehicle, QObject* parent)
    : QAbstractTableModel(parent), m_log(log), m_vehicle(std::move(vehicle)) {}

void TLogTableModel::Reload() {
    QList<TFillUp> fillUps;
    try {
        fillUps = m_log.FillUps(m_vehicle);
    } catch (const EFuelLogError&) {
        SetFillUps({});
        throw;
    }
    SetFillUps(std::move(fillUps));
}

void TLogTableModel::ShowTexts() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!m_fillUps.isEmpty())
        emit dataChanged(index(0, PartialColumn), index(rowCount() - 1, MissedColumn));
}

void TLogTableModel::SetFillUps(QList<TFillUp> fillUps) {
    beginResetModel();
    m_fillUps = std::move(fillUps);
    UpdateConsumption();
    endResetModel();
}

// A date decides which partial fills a full fill settles, so every consumption follows from
// the whole list. A segment a missed fill leaves unknown has none, and its cell stays blank.
void TLogTableModel::UpdateConsumption() {
    m_fuelPer100.clear();
    for (const TConsumptionPoint& point : ConsumptionSeries(m_fillUps, 1)) {
        if (const auto value = point.Sums.FuelPer100())
            m_fuelPer100.insert(point.Id, *value);
    }
}

int TLogTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_fillUps.size());
}

int TLogTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TLogTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_fillUps.size())
        return {};
    const TFillUp& fillUp = m_fillUps.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return Shown(fillUp, index.column());
    case Qt::EditRole:
        return index.column() == DateColumn ? QVariant(fillUp.Date.toString(Qt::ISODate))
                                            : Shown(fillUp, index.column());
    case SortRole:
        return SortValue(fillUp, index.column());
    case Qt::CheckStateRole: // a fill is marked partial or missed, or not, with a click
        return IsMarkColumn(index.column())
                   ? QVariant(MarkOf(fillUp, index.column()) ? Qt::Checked : Qt::Unchecked)
                   : QVariant();
    case Qt::ToolTipRole: // a long note shows whole
        return index.column() == NoteColumn ? QVariant(fillUp.Note) : QVariant();
    case Qt::TextAlignmentRole:
        return IsNumberColumn(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                              : QVariant();
    default:
        return {};
    }
}

QVariant TLogTableModel::Shown(const TFillUp& f, int column) const {
    switch (column) {
    case DateColumn:
        return f.Date.toString(Qt::ISODate);
    case BeginOdometerColumn:
        return Typed(f.BeginOdometer);
    case EndOdometerColumn:
        return Typed(f.EndOdometer);
    case DistanceColumn:
        return FormatGeneral(f.Distance(), DecimalSeparator());
    case FuelColumn:
        return Typed(f.Fuel);
    case PricePerUnitColumn:
        return Typed(f.PricePerUnit);
    case TotalColumn:
        return Typed(f.Total);
    case PartialColumn:
    case MissedColumn:
        return MarkOf(f, column) ? LogTexts().Yes : QString();
    case NoteColumn:
        return f.Note;
    case FuelPer100Column: {
        const auto found = m_fuelPer100.constFind(f.Id);
        return found == m_fuelPer100.cend()
                   ? QString()
                   : FormatFixed(*found, kConsumptionDecimals, DecimalSeparator());
    }
    }
    return {};
}

QVariant TLogTableModel::SortValue(const TFillUp& f, int column) const {
    switch (column) {
    case DateColumn:
        return f.Date;
    case BeginOdometerColumn:
        return f.BeginOdometer.Value;
    case EndOdometerColumn:
        return f.EndOdometer.Value;
    case DistanceColumn:
        return f.Distance();
    case FuelColumn:
        return f.Fuel.Value;
    case PricePerUnitColumn:
        return f.PricePerUnit.Value;
    case TotalColumn:
        return f.Total.Value;
    case PartialColumn:
    case MissedColumn:
        return int(MarkOf(f, column));
    case NoteColumn:
        return f.Note;
    case FuelPer100Column:
        // Rows without a consumption sort before every value.
        return m_fuelPer100.value(f.Id, -1.0);
    }
    return {};
}

QVariant TLogTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return LogTexts().*kHeaders[section];
}

Qt::ItemFlags TLogTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == DateColumn || index.column() == NoteColumn)
        flags |= Qt::ItemIsEditable;
    if (IsMarkColumn(index.column()))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool TLogTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= m_fillUps.size())
        return false;
    if (role == Qt::CheckStateRole && IsMarkColumn(index.column()))
        return SetMark(index.row(), index.column(), value);
    if (role != Qt::EditRole)
        return false;
    if (index.column() == DateColumn)
        return SetDate(index.row(), value);
    if (index.column() == NoteColumn)
        return SetNote(index.row(), value);
    return false;
}

bool TLogTableModel::SetDate(int row, const QVariant& value) {
    const QString text = value.toString().trimmed();
    // Qt's own reading would also take other separators and anything after the day.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    TFillUp& fillUp = m_fillUps[row];
    if (!date.isValid() || date.toString(Qt::ISODate) != text) {
        emit EditRefused(FillLogText(LogTexts().BadDate, {text}));
        return false;
    }
    if (date == fillUp.Date)
        return true;
    if (!Write([&] { m_log.SetDate(fillUp.Id, date); }, index(row, DateColumn), value))
        return false;
    fillUp.Date = date;
    ConsumptionChanged(row, DateColumn);
    return true;
}

bool TLogTableModel::SetNote(int row, const QVariant& value) {
    const QString note = value.toString();
    TFillUp& fillUp = m_fillUps[row];
    if (note == fillUp.Note)
        return true;
    if (!Write([&] { m_log.SetNote(fillUp.Id, note); }, index(row, NoteColumn), value))
        return false;
    fillUp.Note = note;
    emit dataChanged(index(row, NoteColumn), index(row, NoteColumn));
    emit LogChanged();
    return true;
}

bool TLogTableModel::SetMark(int row, int column, const QVariant& checkState) {
    const bool on = checkState.value<Qt::CheckState>() == Qt::Checked;
    TFillUp& fillUp = m_fillUps[row];
    bool& mark = fillUp.*MarkIn(column);
    if (on == mark)
        return true;
    const auto change = [&] {
        if (column == MissedColumn)
            m_log.SetMissed(fillUp.Id, on);
        else
            m_log.SetPartial(fillUp.Id, on);
    };
    if (!Write(change, index(row, column), checkState, Qt::CheckStateRole))
        return false;
    mark = on;
    ConsumptionChanged(row, column);
    return true;
}

// A date or a mark decides which fills each full fill settles and which segments are known, so
// every consumption follows from the whole list after one changes.
void TLogTableModel::ConsumptionChanged(int row, int column) {
    UpdateConsumption();
    emit dataChanged(index(row, column), index(row, column));
    emit dataChanged(index(0, FuelPer100Column), index(rowCount() - 1, FuelPer100Column));
    emit LogChanged();
}

// Runs a change of the log; one it refuses is reported instead of leaving through Qt. One that
// another program's hold on the log refused hands on the edit, so that it can be made again.
bool TLogTableModel::Write(const std::function<void()>& change, const QModelIndex& index,
                           const QVariant& value, int role) {
    try {
        change();
        return true;
    } catch (const EFuelLogError& error) {
        if (error.Fault() == TLogFault::InUse)
            emit EditInUse(error.Path(), QPersistentModelIndex(index), value, role);
        else
            emit EditRefused(error.MessageText());
        return false;
    }
}
