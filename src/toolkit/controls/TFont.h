#pragma once

#include "toolkit/Graphics.h"
#include "toolkit/components/TPersistent.h"

#include <QFont>
#include <QString>

#include <functional>

// A control's font. Sizes are at 96 dots per inch: a negative Height is the character height
// in pixels (the form's "MS Sans Serif" 8 pt is Height -11), a positive one the cell height;
// Size is the point size. Every change calls OnChange, which the owning control uses to
// update its widget.
//
// A height beyond MaxHeight pixels either way, or a size beyond MaxSize points, is limited to
// it: the font rasteriser keeps pixel sizes in 16 bits, and the sign of any height must be
// able to change without overflow.
class TFont : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Size READ Size WRITE SetSize)
    Q_PROPERTY(unsigned char Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(TFontStyles Style READ Style WRITE SetStyle)

public:
    enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    static constexpr int PixelsPerInch = 96;
    static constexpr int MaxHeight = 32767;
    static constexpr int MaxSize = MaxHeight * 72 / PixelsPerInch;

    explicit TFont(QObject* parent = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    int Height() const { return m_height; }
    void SetHeight(int height);
    QString Name() const { return m_name; }
    void SetName(const QString& name);
    int Size() const;
    void SetSize(int points);
    unsigned char Charset() const { return m_charset; }
    void SetCharset(unsigned char charset);
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style);

    // Copies every attribute of `other`, then calls OnChange once.
    void Assign(const TFont& other);
    // The Qt font: "MS Sans Serif" becomes the platform's sans-serif font; the pixel size is
    // the magnitude of Height.
    QFont ToQFont() const;

    std::function<void()> OnChange;

private:
    void Changed();

    TColor m_color = clWindowText;
    int m_height = -11;
    QString m_name = QStringLiteral("MS Sans Serif");
    unsigned char m_charset = 1; // the system's default character set
    TFontStyles m_style;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TFont::TFontStyles)
