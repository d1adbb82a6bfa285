#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <iterator>

// The text files the program reads and writes back (the settings file, language files).
// Both INI classes and the translators' tool go through here, so they agree on encodings,
// on where lines end, on what counts as read-only and on how a file is replaced.

enum class TTextEncoding { Utf8, Latin1 };

// UTF-8 when the bytes are valid UTF-8, else Latin-1 (which maps every byte). A byte-order
// mark stays a character, so writing the text back keeps it. Never fails.
QString DecodeText(QByteArrayView bytes, TTextEncoding& encoding);

// The bytes of `text` in `encoding`, which then says the encoding used: Latin-1 stays Latin-1
// unless the text holds a character beyond U+00FF, which Latin-1 would lose; such a text is
// written as UTF-8 instead. A byte-order mark at the start is a character and is kept.
QByteArray EncodeText(QStringView text, TTextEncoding& encoding);

// One line of a text, as TTextLines finds it.
struct TTextLine {
    QStringView Text;      // the line without its line break
    QStringView LineBreak; // "\r\n", "\r" or "\n"; empty only for a last line without one
    qsizetype Offset = 0;  // where Text starts in the whole text

    // Where the next line starts.
    qsizetype Next() const { return Offset + Text.size() + LineBreak.size(); }
};

// The lines of a text, for a range-based for. A line ends at CR LF, at a lone CR or at a lone
// LF; a final line break starts no further line, so "a\r\n" is one line and the empty text
// none. Every character belongs to exactly one line's text or line break, so joining them
// gives the text back. The lines are views into the text, which must outlive them.
class TTextLines {
public:
    explicit TTextLines(QStringView text) : m_text(text) {}

    class TIterator {
    public:
        using value_type = TTextLine;
        using difference_type = std::ptrdiff_t;

        TIterator() = default;
        TIterator(QStringView text, qsizetype offset) : m_text(text) { Read(offset); }
        const TTextLine& operator*() const { return m_line; }
        const TTextLine* operator->() const { return &m_line; }
        TIterator& operator++() {
            Read(m_line.Next());
            return *this;
        }
        TIterator operator++(int) {
            TIterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(std::default_sentinel_t) const { return m_line.Offset >= m_text.size(); }

    private:
        void Read(qsizetype offset);

        QStringView m_text;
        TTextLine m_line;
    };

    TIterator begin() const { return TIterator(m_text, 0); }
    std::default_sentinel_t end() const { return {}; }

private:
    QStringView m_text;
};

// True when the file at `path` cannot be examined, has no write permission for anyone (the
// read-only attribute, which binds even a privileged process), or may not be written by
// this process.
bool IsReadOnlyFile(const QString& path);

// What became of a file replacement. On failure `Reason` says why in words a user can act
// on ("the disk is full", "the folder may not be written"); it is empty on success.
struct [[nodiscard]] TWriteResult {
    QString Reason;

    bool Ok() const { return Reason.isEmpty(); }
    explicit operator bool() const { return Ok(); }
};

// Replaces the file at `path` with `bytes`: either the whole new content is on disk when this
// returns, or the file is exactly as it was and no temporary file is left behind. Every step
// is checked (write, flush, data sync, rename), because a full disk may only show at the
// flush. The new file keeps the old one's mode and, where this process may set them, its
// owner and group. An existing read-only file (IsReadOnlyFile) is not touched. A temporary
// file that an earlier, interrupted write left beside the target is removed.
TWriteResult WriteFileAtomically(const QString& path, QByteArrayView bytes);
