#pragma once

#include "toolkit/components/TStrings.h"
#include "toolkit/controls/TWinControl.h"

class QTextEdit;
class TMemo;

// The lines of a memo, read from and written to its widget. Lines are the text's paragraphs;
// a final line break adds no empty line.
class TMemoStrings : public TStrings {
    Q_OBJECT

public:
    explicit TMemoStrings(TMemo* memo);

    int Count() const override;
    QString Strings(int index) const override;
    void SetStrings(int index, const QString& text) override;
    void Insert(int index, const QString& text) override;
    void Delete(int index) override;
    void Clear() override;

protected:
    // The whole text in one assignment to the widget.
    void SetLines(const QStringList& lines) override;

private:
    QTextEdit* Editor() const;
    QStringList Lines() const;

    TMemo* m_memo;
};

// A multi-line text box.
class TMemo : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TStrings* Lines READ Lines)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)

public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    Q_ENUM(TScrollStyle)

    explicit TMemo(TComponent* owner);

    TStrings* Lines() const { return m_lines; }
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wordWrap);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle scrollBars);

    QTextEdit* Editor() const;

    // How the memo shows its text, for the control's Width and Height, valid before it is
    // shown: which scroll bars it has; the part that shows text (inside the frame, less the
    // scroll bars); the blank border the document keeps around the text (the text starts
    // after it; the border after the text may go out of sight without cutting anything); the
    // text's height without that border, laid out as the memo lays it out (its font,
    // alignment and, with WordWrap, wrapped at the viewport's width); each line's width.
    bool HasHorizontalScrollBar() const;
    bool HasVerticalScrollBar() const;
    QSize Viewport() const;
    int TextMargin() const;
    int TextHeight() const;
    QList<int> LineWidths() const;

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QString GetControlText() const override;
    void SetControlText(const QString& text) override;

private:
    TMemoStrings* m_lines;
    TAlignment m_alignment = taLeftJustify;
    bool m_wordWrap = true;
    TScrollStyle m_scrollBars = ssNone;
};
