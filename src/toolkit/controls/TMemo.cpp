/*
 * Wraps a QTextEdit as a plain-text control and presents its text as a list of lines. The widget
 * holds the only copy of the text: a read splits it afresh, and an edit reads the lines, changes
 * the list and writes the whole text back through SetLines. The control keeps the wrap and scroll
 * bar settings itself as well as applying them, so the measuring methods can work out the layout
 * before the widget is shown.
 */
#include "toolkit/controls/TMemo.h"

#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <cmath>

TMemoStrings::TMemoStrings(TMemo* memo) : TStrings(memo), m_memo(memo) {}

QTextEdit* TMemoStrings::Editor() const {
    return m_memo->Editor();
}

QStringList TMemoStrings::Lines() const {
    return SplitLines(Editor()->toPlainText());
}

int TMemoStrings::Count() const {
    return static_cast<int>(Lines().size());
}

// Each call splits the whole text again; the one list serves both the check and the access.
QString TMemoStrings::Strings(int index) const {
    const QStringList lines = Lines();
    CheckIndex(index, static_cast<int>(lines.size()));
    return lines.at(index);
}

void TMemoStrings::SetStrings(int index, const QString& text) {
    QStringList lines = Lines();
    CheckIndex(index, static_cast<int>(lines.size()));
    lines[index] = text;
    SetLines(lines);
}

void TMemoStrings::Insert(int index, const QString& text) {
    QStringList lines = Lines();
    // The bound is one more than the number of lines, so an index equal to Count appends: with
    // three lines the bound is 4, and index 3 adds a fourth.
    CheckIndex(index, static_cast<int>(lines.size()) + 1);
    lines.insert(index, text);
    SetLines(lines);
}

void TMemoStrings::Delete(int index) {
    QStringList lines = Lines();
    CheckIndex(index, static_cast<int>(lines.size()));
    lines.removeAt(index);
    SetLines(lines);
}

void TMemoStrings::Clear() {
    SetLines({});
}

void TMemoStrings::SetLines(const QStringList& lines) {
    // A final line break ends the last line without starting another, so an empty last line
    // needs a break of its own to survive the round trip through the widget's text.
    QString text = lines.join(u'\n');
    // For "a" and an empty line the join gives "a\n", which would read back as one line; the extra
    // break makes it "a\n\n", which reads back as two.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        text += u'\n';
    // Replaces everything, so even a change to one line loses the undo history and the cursor
    // position.
    Editor()->setPlainText(text);
}

TMemo::TMemo(TComponent* owner)
    : TWinControl(owner, new QTextEdit), m_lines(new TMemoStrings(this)) {
    Editor()->setAcceptRichText(false);
    InitDefaults(clWindow, false);
    SetTabStop(true);
    SetBounds(0, 0, 185, 89);
    SetAlignment(taLeftJustify);
    SetWordWrap(true);
    SetScrollBars(ssNone);
}

QTextEdit* TMemo::Editor() const {
    return static_cast<QTextEdit*>(Widget());
}

QString TMemo::GetControlText() const {
    return Editor()->toPlainText();
}
void TMemo::SetControlText(const QString& text) {
    m_lines->SetText(text);
}

void TMemo::SetAlignment(TAlignment alignment) {
    m_alignment = alignment;
    QTextOption option = Editor()->document()->defaultTextOption();
    option.setAlignment(alignment == taCenter         ? Qt::AlignHCenter
                        : alignment == taRightJustify ? Qt::AlignRight
                                                      : Qt::AlignLeft);
    Editor()->document()->setDefaultTextOption(option);
}

bool TMemo::ReadOnly() const {
    return Editor()->isReadOnly();
}

void TMemo::SetReadOnly(bool readOnly) {
    // Has to come before the flags: setReadOnly chooses interaction flags itself and would
    // overwrite those set below.
    Editor()->setReadOnly(readOnly);
    // Read-only text stays selectable with the mouse and the keyboard.
    Editor()->setTextInteractionFlags(readOnly
                                          ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                          : Qt::TextEditorInteraction);
}

void TMemo::SetWordWrap(bool wordWrap) {
    m_wordWrap = wordWrap;
    Editor()->setLineWrapMode(wordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
    m_scrollBars = scrollBars;
    Editor()->setHorizontalScrollBarPolicy(HasHorizontalScrollBar() ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAlwaysOff);
    Editor()->setVerticalScrollBarPolicy(HasVerticalScrollBar() ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
}

bool TMemo::HasHorizontalScrollBar() const {
    return m_scrollBars == ssHorizontal || m_scrollBars == ssBoth;
}

bool TMemo::HasVerticalScrollBar() const {
    return m_scrollBars == ssVertical || m_scrollBars == ssBoth;
}

QSize TMemo::Viewport() const {
    QTextEdit* editor = Editor();
    const int frame = editor->frameWidth();
    const int bar = editor->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, editor);
    // The frame counts on both sides, a bar once: at 185 by 89 with a frame of 1 and a vertical
    // bar of 16, this gives 167 by 87.
    return {Width() - 2 * frame - (HasVerticalScrollBar() ? bar : 0),
            Height() - 2 * frame - (HasHorizontalScrollBar() ? bar : 0)};
}

int TMemo::TextMargin() const {
    return static_cast<int>(std::ceil(Editor()->document()->documentMargin()));
}

int TMemo::TextHeight() const {
    // A document of its own: the editor's lays out at the viewport's width only once shown.
    const QTextDocument* shown = Editor()->document();
    QTextDocument document;
    document.setDefaultFont(Font()->ToQFont());
    document.setDocumentMargin(shown->documentMargin());
    QTextOption option = shown->defaultTextOption();
    option.setWrapMode(m_wordWrap ? Editor()->wordWrapMode() : QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(Editor()->toPlainText());
    // The text width includes the document margins, so the full viewport width is passed. Without
    // wrapping, each paragraph stays on one line.
    if (m_wordWrap)
        document.setTextWidth(Viewport().width());
    // A document 57.2 high with a margin of 4 gives 58 - 8 = 50.
    return static_cast<int>(std::ceil(document.size().height())) - 2 * TextMargin();
}

QList<int> TMemo::LineWidths() const {
    const QFontMetrics metrics(Font()->ToQFont());
    QList<int> widths;
    // Unlike Lines, this split keeps an empty last piece: "ab\n" gives two widths, the second 0,
    // and an empty text gives a single 0.
    for (const QString& line : Editor()->toPlainText().split(u'\n'))
        widths.append(metrics.horizontalAdvance(line));
    return widths;
}
