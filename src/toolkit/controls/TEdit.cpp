#include "toolkit/controls/TEdit.h"

#include <QLineEdit>
#include <QValidator>

namespace {

bool IsLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The line edit runs every new text through its validator before it takes it, whether
// typed, pasted, dropped or set, and takes the text the validator hands back; so the line
// breaks go before the text is shown or announced.
class TSingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        const QString before = input.left(pos);
        input = TEdit::SingleLine(input);
        pos = static_cast<int>(TEdit::SingleLine(before).size());
        return Acceptable;
    }
};

} // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new QLineEdit) {
    InitDefaults(clWindow, false);
    SetTabStop(true);
    SetBounds(0, 0, 121, 21);
    LineEdit()->setValidator(new TSingleLineValidator(LineEdit()));
    // A text whose line breaks were all there was to it leaves the text as it was, though
    // the line edit reports a change.
    connect(LineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text == m_announcedText)
            return;
        m_announcedText = text;
        DispatchNotify(OnChange, this);
    });
    connect(LineEdit(), &QLineEdit::returnPressed, this,
            [this] { DispatchNotify(OnReturnPressed, this); });
}

QString TEdit::SingleLine(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (!IsLineBreak(text[i]) && !IsBlank(text[i])) {
            out += text[i++];
            continue;
        }
        // A run of blanks is dropped when a line break lies in it, else kept as it is.
        const qsizetype runBegin = i;
        bool hasBreak = false;
        for (; i < text.size() && (IsLineBreak(text[i]) || IsBlank(text[i])); ++i)
            hasBreak = hasBreak || IsLineBreak(text[i]);
        if (!hasBreak)
            out += QStringView(text).sliced(runBegin, i - runBegin);
    }
    return out;
}

QLineEdit* TEdit::LineEdit() const {
    return static_cast<QLineEdit*>(Widget());
}

QString TEdit::GetControlText() const {
    return LineEdit()->text();
}

void TEdit::SetControlText(const QString& text) {
    const QString line = SingleLine(text);
    if (line != LineEdit()->text())
        LineEdit()->setText(line);
}

bool TEdit::ReadOnly() const {
    return LineEdit()->isReadOnly();
}

void TEdit::SetReadOnly(bool readOnly) {
    LineEdit()->setReadOnly(readOnly);
}
