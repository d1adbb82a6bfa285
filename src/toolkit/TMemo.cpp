/*
 * Wraps a QTextEdit as a plain-text memo and offers its text as a list of lines. The widget's text
 * is the one store: TMemoStrings splits it anew for each access, and an edit changes that
 * temporary list and writes the whole text back through SetLines. Alignment, wrapping and scroll
 * bars are kept in fields as well as applied to the widget.
 */
#include "toolkit/TMemo.h"

#include <QTextEdit>
#include <QTextOption>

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
    // The range is one wider than for the other calls, so with three lines Insert(3) appends a
    // fourth.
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
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        text += u'\n';
    Editor()->setPlainText(text);
}

TMemo::TMemo(TComponent* owner)
    : TWinControl(owner, new QTextEdit), m_lines(new TMemoStrings(this)) {
    // Pasted text loses its formatting, which a list of plain lines could not keep.
    Editor()->setAcceptRichText(false);
    InitDefaults(clWindow, false);
    SetTabStop(true);
    SetBounds(0, 0, 185, 89);
    // These go through the setters so that the fields and the widget agree from the start.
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
    // Changes a copy of the present option, so its other settings survive. As the document's
    // default it applies to all paragraphs, not just the one at the cursor.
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
    // Must come before the flags below: setReadOnly picks interaction flags of its own, which
    // would undo the choice of keyboard selection.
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
    // Bars are either always or never shown, whatever the text's length: ssVertical gives a
    // vertical bar even to an empty memo and no horizontal one to a long line.
    const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
    const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
    Editor()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    Editor()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}
