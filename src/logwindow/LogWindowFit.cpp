#include "logwindow/LogWindowFit.h"

#include "calculator/logwindowhost/LogWindowTexts.h"
#include "fuellog/TFuelLog.h"
#include "logwindow/LogTableModel.h"
#include "logwindow/LogWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMetaProperty>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// A text that gives back up to `Room` pixels when shortened.
struct TCandidate {
    QString Property;
    int Room;
    QString Message;
};

// The candidates that give back the most first, until together they give back `overflow`.
std::vector<TLogTextClip> Culprits(std::vector<TCandidate> candidates, int overflow,
                                   const QString& whole) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TCandidate& a, const TCandidate& b) { return a.Room > b.Room; });
    std::vector<TLogTextClip> clips;
    for (const TCandidate& candidate : candidates) {
        if (overflow <= 0 || candidate.Room <= 0)
            break;
        clips.push_back({candidate.Property, whole + candidate.Message});
        overflow -= candidate.Room;
    }
    return clips;
}

void CopyTexts(const TLogWindowTexts& from, TLogWindowTexts& to) {
    const QMetaObject& meta = TLogWindowTexts::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        meta.property(i).write(&to, meta.property(i).read(&from));
}

// The property a text of the window comes from, looked for from `first` on (the section of
// the texts it belongs to), then before it; empty when none holds it.
QString PropertyHolding(const TLogWindowTexts& texts, const QString& text, const char* first) {
    const QMetaObject& meta = TLogWindowTexts::staticMetaObject;
    const int start = meta.indexOfProperty(first);
    const int count = meta.propertyCount() - meta.propertyOffset();
    for (int step = 0; step < count; ++step) {
        const int index = meta.propertyOffset() + (start - meta.propertyOffset() + step) % count;
        if (meta.property(index).read(&texts).toString() == text)
            return QString::fromLatin1(meta.property(index).name());
    }
    return {};
}

std::vector<TLogTextClip> ClippedHeaders(const TLogWindow& window, const TLogWindowTexts& texts,
                                         const QSize& screen) {
    const int needed = window.FirstSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)).width();
    const QHeaderView& header = *window.Table().horizontalHeader();
    std::vector<TCandidate> candidates;
    // The marks' "yes" widens both their columns beyond their headers.
    TCandidate yes{PropertyHolding(texts, texts.Yes, "Yes"), 0,
                   QStringLiteral("this mark makes its columns wider than their headers")};
    for (int column = 0; column < TLogTableModel::ColumnCount; ++column) {
        const int text = header.sectionSizeHint(column);
        const int figures = window.SampleWidth(column);
        if (column == TLogTableModel::PartialColumn || column == TLogTableModel::MissedColumn)
            yes.Room += std::max(0, figures - text);
        const QString shown = TLogTableModel::HeaderText(column); // the unit is not the text's
        candidates.push_back({PropertyHolding(texts, shown, "Date"), text - figures,
                              QStringLiteral("this header makes its column %1 px wide, its "
                                             "figures need %2 px")
                                  .arg(text)
                                  .arg(figures)});
    }
    candidates.push_back(yes);
    return Culprits(std::move(candidates), needed - screen.width(),
                    QStringLiteral("the log window's columns are %1 px wide together, more "
                                   "than a screen %2 px wide: ")
                        .arg(needed)
                        .arg(screen.width()));
}

// A text's candidacy: the room its control takes beyond what its text needs is not the text's.
template <class TControl>
void AddTextsOf(const TLogWindow& window, const TLogWindowTexts& texts, const char* first,
                std::vector<TCandidate>& candidates) {
    for (const TControl* control : window.findChildren<TControl*>()) {
        if (control->text().isEmpty())
            continue;
        const int text = control->fontMetrics().size(Qt::TextShowMnemonic, control->text()).width();
        candidates.push_back({PropertyHolding(texts, control->text(), first), text,
                              QStringLiteral("this text is %1 px wide, its control %2 px")
                                  .arg(text)
                                  .arg(control->sizeHint().width())});
    }
}

// The buttons' row and the statistics' rows of labelled choices, each as wide as its texts.
std::vector<TLogTextClip> ClippedRows(const TLogWindow& window, const TLogWindowTexts& texts) {
    const int needed = window.layout()->minimumSize().width();
    std::vector<TCandidate> candidates;
    AddTextsOf<QPushButton>(window, texts, "Delete", candidates);
    AddTextsOf<QLabel>(window, texts, "StatsRange", candidates);
    return Culprits(std::move(candidates), needed - window.minimumWidth(),
                    QStringLiteral("the log window's buttons and choices need %1 px side by "
                                   "side, the window may be made %2 px narrow: ")
                        .arg(needed)
                        .arg(window.minimumWidth()));
}

} // namespace

std::vector<TLogTextClip> FindClippedLogTexts(const TLogWindowTexts& texts, const QSize& screen) {
    TLogWindowTexts inForce(nullptr);
    CopyTexts(texts, inForce);
    // A log that does not exist: nothing is read or written, and the table stays empty.
    const QTemporaryDir folder;
    TFuelLog log(folder.filePath(QStringLiteral("none.sqlite")));
    const TLogWindow window(log, inForce.FirstVehicle);
    std::vector<TLogTextClip> clips = ClippedHeaders(window, inForce, screen);
    std::vector<TLogTextClip> buttons = ClippedRows(window, inForce);
    clips.insert(clips.end(), std::make_move_iterator(buttons.begin()),
                 std::make_move_iterator(buttons.end()));
    // A text the window shows that no property holds is none a language file sets.
    std::erase_if(clips, [](const TLogTextClip& clip) { return clip.Property.isEmpty(); });
    return clips;
}
