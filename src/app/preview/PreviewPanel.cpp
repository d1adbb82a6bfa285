/*
 * Shows the state of a previewed file in a small tool window: its path, the outcome of the last
 * reading, the state of the check and a list of its problems. The Show methods replace what their
 * part showed before, and the text getters read back from the widgets, so no separate copy of the
 * state has to be kept in step.
 */
#include "app/preview/PreviewPanel.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kGap = 8;
const QSize kPanelSize(440, 260);

QString Now() {
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

// A parent together with Qt::Tool makes this a window of its own that `window` still owns and
// deletes. The labels and the list are children of the panel and go with it.
TPreviewPanel::TPreviewPanel(const QString& file, QWidget* window)
    : QWidget(window, Qt::Tool), m_reading(new QLabel(this)), m_check(new QLabel(this)),
      m_problems(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("Preview: %1").arg(QFileInfo(file).fileName()));
    auto* path = new QLabel(QDir::toNativeSeparators(file), this);
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QLabel* label : {path, m_reading, m_check})
        label->setWordWrap(true);
    m_problems->setSelectionMode(QAbstractItemView::NoSelection);
    // A message is a sentence or two: wrapped, never scrolled sideways.
    m_problems->setWordWrap(true);
    m_problems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(path);
    layout->addWidget(m_reading);
    layout->addWidget(m_check);
    // The stretch of 1 gives spare height to the list, not to the labels.
    layout->addWidget(m_problems, 1);
    resize(kPanelSize);
}

void TPreviewPanel::ShowReading(const QString& problem) {
    // The label is reused, so an empty style sheet is needed to take away the red of an earlier
    // problem.
    m_reading->setStyleSheet(problem.isEmpty() ? QString() : QStringLiteral("color: #b00000"));
    m_reading->setText(problem.isEmpty() ? QStringLiteral("Shown as saved (read at %1).").arg(Now())
                                         : problem);
}

void TPreviewPanel::ShowChecking() {
    // The list keeps the rows of the previous check until ShowCheck replaces them.
    m_check->setText(QStringLiteral("kdlc-lng check: checking…"));
}

void TPreviewPanel::ShowCheck(const TCheckReport& report) {
    // Cleared before the early return, so a failed check does not leave old problems under its
    // message.
    m_problems->clear();
    if (!report.Checked) {
        m_check->setText(QStringLiteral("kdlc-lng check gave no report: %1").arg(report.Failure));
        return;
    }
    const std::size_t count = report.Problems.size();
    m_check->setText(count == 0   ? QStringLiteral("kdlc-lng check: no problems.")
                     : count == 1 ? QStringLiteral("kdlc-lng check: 1 problem.")
                                  : QStringLiteral("kdlc-lng check: %1 problems.").arg(count));
    for (const TCheckProblem& problem : report.Problems)
        m_problems->addItem(FormatCheckProblem(problem));
}

void TPreviewPanel::PlaceBesideWindow() {
    const QWidget* window = parentWidget();
    if (window == nullptr)
        return;
    const QRect frame = window->frameGeometry();
    // QRect::right() is the last column inside the frame, hence the + 1: a window at 100 and 800
    // wide has right() 899, and the panel goes to 908.
    QPoint place(frame.right() + 1 + kGap, frame.top());
    // On a screen too narrow for both, over the window's right part rather than off the screen.
    if (const QScreen* screen = window->screen()) {
        const QRect room = screen->availableGeometry();
        // On a screen from 0 to 1279 a panel 440 wide may start at 840 at most, so 908 becomes
        // 840. The outer max keeps the left edge on the screen when the panel is wider than the
        // room.
        place.setX(std::max(room.left(), std::min(place.x(), room.right() + 1 - width())));
    }
    move(place);
}

QString TPreviewPanel::ReadingText() const {
    return m_reading->text();
}

QString TPreviewPanel::CheckText() const {
    return m_check->text();
}

QStringList TPreviewPanel::ProblemLines() const {
    QStringList lines;
    for (int i = 0; i < m_problems->count(); ++i)
        lines += m_problems->item(i)->text();
    return lines;
}
