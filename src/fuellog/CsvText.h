#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// A CSV file's bytes as text. They must be UTF-8 (RFC 3629: no overlong forms, no surrogates,
// nothing beyond U+10FFFF), with or without a byte-order mark, which is dropped. Nothing is
// guessed: a file that is not UTF-8 is refused at its first bad byte, so that a single stray
// Latin-1 letter never turns every other letter of the file into the wrong one.

// Where the bytes stop being UTF-8.
struct TNotUtf8 {
    int Line = 0;           // the first being 1; CR LF, a lone CR and a lone LF each end one
    int Column = 0;         // in characters of that line (the mark not counted), the first being 1
    unsigned char Byte = 0; // the first byte of the sequence that is not UTF-8
};

struct TCsvText {
    QString Text; // empty when NotUtf8 is set
    std::optional<TNotUtf8> NotUtf8;
};

TCsvText DecodeCsvText(QByteArrayView bytes);

// The check DecodeCsvText makes, of bytes that come a piece at a time (the mark dropped
// before): where the first that is not UTF-8 stands, across the pieces.
class TUtf8Check {
public:
    // Looks at `piece`, the last one when `last` says so; the first bad byte so far.
    std::optional<TNotUtf8> Take(QByteArrayView piece, bool last);

private:
    QByteArray m_carried; // bytes that may begin a sequence the next piece ends
    int m_line = 1;
    int m_column = 1;
    std::optional<TNotUtf8> m_found;
};
