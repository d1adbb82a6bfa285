#include "logwindow/LogTableModel.h"

#include "calculator/logwindowhost/LogDisplay.h"
#include "calculator/logwindowhost/LogNumbers.h"
#include "calculator/logwindowhost/LogWindowTexts.h"
#include "fuellog/TFuelLog.h"
#include "fuellog/units/Currency.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// The column headers in the order of the columns.
const std::array<QString TLogWindowTexts::*, TLogTableModel::ColumnCount> kHeaders = {
    &TLogWindowTexts::Date,     &TLogWindowTexts::BeginOdometer, &TLogWindowTexts::EndOdometer,
    &TLogWindowTexts::Distance, &TLogWindowTexts::Fuel,          &TLogWindowTexts::PricePerUnit,
    &TLogWindowTexts::Total,    &TLogWindowTexts::Partial,       &TLogWindowTexts::Missed,
    &TLogWindowTexts::Note,     &TLogWindowTexts::FuelPer100};

// Distance per fuel falls as fuel per distance rises: sorted by what it shows, the column
// runs the other way round.
bool ShowsDistancePerFuel(TConsumptionForm form) {
    return form != TConsumptionForm::LitresPer100Km;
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

// What each column sorts by, the log sorting it.
const std::array<TLogSortKey, TLogTableModel::ColumnCount> kSortKeys = {
    TLogSortKey::Date,     TLogSortKey::BeginOdometer, TLogSortKey::EndOdometer,
    TLogSortKey::Distance, TLogSortKey::Fuel,          TLogSortKey::PricePerUnit,
    TLogSortKey::Total,    TLogSortKey::Partial,       TLogSortKey::Missed,
    TLogSortKey::Note,     TLogSortKey::FuelPer100};

} // namespace

// The units at once, so that the headers the window sizes its columns by carry them.
TLogTableModel::TLogTableModel(TFuelLog& log, QString vehicle, QObject* parent)
    : QAbstractTableModel(parent), m_log(log), m_vehicle(std::move(vehicle)),
      m_form(LogDisplay().ConsumptionForm()) {
    try {
        m_units = m_log.VehicleUnits(m_vehicle);
    } catch (const EFuelLogError&) {
        // The first Reload reports it.
    }
}

QList<TLogRow> TLogTableModel::ReadRows(const TLogRow* after, int count) const {
    return m_log.Rows(m_vehicle, m_order, after, count);
}

void TLogTableModel::Reload() {
    const int count = std::max(PageRows, int(m_rows.size()));
    beginResetModel();
    m_form = LogDisplay().ConsumptionForm();
    try {
        m_units = m_log.VehicleUnits(m_vehicle);
        m_rows = ReadRows(nullptr, count);
    } catch (const EFuelLogError&) {
        m_rows.clear();
        m_atEnd = true;
        endResetModel();
        throw;
    }
    m_atEnd = m_rows.size() < count;
    endResetModel();
}

void TLogTableModel::ShowTexts() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, PartialColumn), index(rowCount() - 1, MissedColumn));
}

bool TLogTableModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !m_atEnd;
}

void TLogTableModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    QList<TLogRow> more;
    try {
        more = ReadRows(m_rows.isEmpty() ? nullptr : &m_rows.constLast(), PageRows);
    } catch (const EFuelLogError& error) {
        m_atEnd = true; // the view would only ask again and again
        emit EditRefused(error.MessageText());
        return;
    }
    m_atEnd = more.size() < PageRows;
    if (more.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + more.size() - 1));
    m_rows += more;
    endInsertRows();
}

void TLogTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount)
        return;
    const bool inverted = column == FuelPer100Column && ShowsDistancePerFuel(m_form);
    const TLogOrder wanted{kSortKeys[column], (order == Qt::DescendingOrder) != inverted};
    if (wanted.Key == m_order.Key && wanted.Descending == m_order.Descending)
        return;
    m_order = wanted;
    ReadAgain();
}

// As many rows as the view holds, so it keeps its place; the fill-ups selected stay selected
// wherever their rows went, as a sorted view's would.
void TLogTableModel::ReadAgain() {
    QList<TLogRow> rows;
    try {
        rows = ReadRows(nullptr, int(std::max<qsizetype>(m_rows.size(), PageRows)));
    } catch (const EFuelLogError& error) {
        emit EditRefused(error.MessageText());
        return;
    }
    if (rows.size() != m_rows.size()) { // another program added or deleted rows meanwhile
        beginResetModel();
        m_atEnd = rows.size() < std::max<qsizetype>(m_rows.size(), PageRows);
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    emit layoutAboutToBeChanged();
    QHash<qint64, int> newRows;
    for (int row = 0; row < rows.size(); ++row)
        newRows.insert(rows[row].FillUp.Id, row);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before) {
        const int row = newRows.value(m_rows.at(index.row()).FillUp.Id, -1);
        after.append(row < 0 ? QModelIndex() : this->index(row, index.column()));
    }
    m_rows = std::move(rows);
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

int TLogTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TLogTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TLogTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const TLogRow& row = m_rows.at(index.row());
    const TFillUp& fillUp = row.FillUp;
    switch (role) {
    case Qt::DisplayRole:
        return Shown(row, index.column());
    case Qt::EditRole:
        return index.column() == DateColumn ? QVariant(fillUp.Date.toString(Qt::ISODate))
                                            : Shown(row, index.column());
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

QVariant TLogTableModel::Shown(const TLogRow& row, int column) const {
    const TFillUp& f = row.FillUp;
    switch (column) {
    case DateColumn:
        return f.Date.toString(Qt::ISODate);
    case BeginOdometerColumn:
        return ShownDistance(f.BeginOdometer.Value);
    case EndOdometerColumn:
        return ShownDistance(f.EndOdometer.Value);
    case DistanceColumn:
        return ShownDistance(f.Distance());
    case FuelColumn:
        return ShownFuel(f.Fuel.Value);
    case PricePerUnitColumn:
        return ShownPrice(f.PricePerUnit.Value);
    case TotalColumn:
        return ShownMoney(f.Total.Value, m_units.Currency);
    case PartialColumn:
    case MissedColumn:
        return MarkOf(f, column) ? LogTexts().Yes : QString();
    case NoteColumn:
        return f.Note;
    case FuelPer100Column: {
        const std::optional<double> shown =
            row.FuelPer100 ? ConsumptionFromPer100(m_form, *row.FuelPer100, m_units) : std::nullopt;
        return shown ? ShownConsumption(*shown) : QString();
    }
    }
    return {};
}

// The unit a column's numbers are in, for its header; empty for a column without one.
QString TLogTableModel::UnitOf(int column) const {
    const QString money = MoneySymbol(m_units.Currency);
    switch (column) {
    case BeginOdometerColumn:
    case EndOdometerColumn:
    case DistanceColumn:
        return UnitSymbol(m_units.Distance);
    case FuelColumn:
        return UnitSymbol(m_units.Fuel);
    case PricePerUnitColumn:
        return money.isEmpty() ? QString() : money + u'/' + UnitSymbol(m_units.Fuel);
    case TotalColumn:
        return money;
    case FuelPer100Column:
        return UnitSymbol(m_form);
    default:
        return {};
    }
}

QString TLogTableModel::WidestSample(int column) const {
    switch (column) {
    case DateColumn:
        return QStringLiteral("2026-12-16");
    case BeginOdometerColumn:
    case EndOdometerColumn:
        return ShownDistance(1234567.8);
    case DistanceColumn:
        return ShownDistance(12345.6);
    case FuelColumn:
        return ShownFuel(123.45);
    case PricePerUnitColumn: // a currency of many units to the litre
        return ShownPrice(123.456);
    case TotalColumn:
        return ShownMoney(12345.67, m_units.Currency);
    case PartialColumn:
    case MissedColumn:
        return LogTexts().Yes;
    case FuelPer100Column:
        return ShownConsumption(123.45);
    }
    return {};
}

QString TLogTableModel::HeaderText(int column) {
    return LogTexts().*kHeaders.at(std::size_t(column));
}

QVariant TLogTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The unit on a line of its own under a one-line header, else after its last line: every
    // header stays two lines high.
    const QString text = HeaderText(section);
    const QString unit = UnitOf(section);
    if (unit.isEmpty())
        return text;
    return text +
           (text.contains(u'\n') ? QStringLiteral(" (%1)") : QStringLiteral("\n(%1)")).arg(unit);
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
    if (!index.isValid() || index.row() >= m_rows.size())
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
    const TFillUp& fillUp = FillUpAt(row);
    if (!date.isValid() || date.toString(Qt::ISODate) != text) {
        emit EditRefused(FillLogText(LogTexts().BadDate, {text}));
        return false;
    }
    if (date == fillUp.Date)
        return true;
    if (!Write([&] { m_log.SetDate(fillUp.Id, date); }, index(row, DateColumn), value))
        return false;
    Changed();
    return true;
}

bool TLogTableModel::SetNote(int row, const QVariant& value) {
    const QString note = value.toString();
    const TFillUp& fillUp = FillUpAt(row);
    if (note == fillUp.Note)
        return true;
    if (!Write([&] { m_log.SetNote(fillUp.Id, note); }, index(row, NoteColumn), value))
        return false;
    Changed();
    return true;
}

bool TLogTableModel::SetMark(int row, int column, const QVariant& checkState) {
    const bool on = checkState.value<Qt::CheckState>() == Qt::Checked;
    const TFillUp& fillUp = FillUpAt(row);
    if (on == fillUp.*MarkIn(column))
        return true;
    const auto change = [&] {
        if (column == MissedColumn)
            m_log.SetMissed(fillUp.Id, on);
        else
            m_log.SetPartial(fillUp.Id, on);
    };
    if (!Write(change, index(row, column), checkState, Qt::CheckStateRole))
        return false;
    Changed();
    return true;
}

// A date or a mark decides which fills each full fill settles and which segments are known,
// and any edit may move the row in the order shown: the rows are read again.
void TLogTableModel::Changed() {
    ReadAgain();
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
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
