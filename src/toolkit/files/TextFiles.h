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
// unless the text holds a character beyond U+00FF, which Latin-1 would lose, or its Latin-1
// bytes happen to be valid UTF-8, which DecodeText would read as another text; such a text
// is written as UTF-8 instead. Either way DecodeText gives the text back. A byte-order mark at the
// start is a character and is kept.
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

// Writes every byte of `bytes` to the descriptor `fd`, resuming after short and interrupted
// writes; the errno of the call that failed, or 0.
int WriteAll(int fd, QByteArrayView bytes);

// Why a write failed with `error` (an errno value), in words a user can act on: "the disk is
// full", "the file system is read-only", "the folder may not be written"; else the system's.
QString WriteErrorReason(int error);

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
// owner and group.
//
// Only regular files are written. Before anything is opened for writing, a target that is a
// folder, a device, a FIFO or a socket (itself or where its symbolic links lead) is refused
// with a reason that names it ("it is a device, not a file"), and so is an existing read-only
// file (IsReadOnlyFile). A symbolic link is written through: the file it leads to is
// replaced, in that file's folder, and the link stays.
//
// The new content goes first to a temporary file beside the target, named
// ".<name>.kdlc-tmp.<process id>.<8 letters or digits>", which no user would choose; only
// files of exactly that name are ever removed. Such a file that an earlier, interrupted
// write left behind is removed by the next successful write of the same target.
TWriteResult WriteFileAtomically(const QString& path, QByteArrayView bytes);

// The most a reader takes in: `Bytes`, and the kind of file it reads ("language"), which
// names the limit in a refusal. The limits of the program's files are in FileLimits.h.
struct TReadLimit {
    qint64 Bytes = 0;
    const char* Kind = "";
};

// What became of a bounded read: the whole file, or why not ("it is a FIFO, not a file",
// "it is larger than 64 MB, more than any PO file holds") with no bytes.
struct [[nodiscard]] TReadResult {
    QByteArray Bytes;
    QString Reason;

    bool Ok() const { return Reason.isEmpty(); }
    explicit operator bool() const { return Ok(); }
};

// The whole regular file at `path`, read through one descriptor so that what is checked is
// what is read. Opening never blocks (a FIFO without a writer included); what is open is then
// refused, before any byte is read, when it is no regular file (a folder, a device, a FIFO, a
// socket) or larger than `limit`; and no more than one byte past the limit is ever read, so a
// file that grows meanwhile is refused too.
TReadResult ReadFileBounded(const QString& path, TReadLimit limit);
