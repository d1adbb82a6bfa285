#pragma once

#include <QByteArrayView>
#include <QString>

// The text files the program reads and writes back (the settings file, language files).
// Both INI classes go through here, so they agree on encodings, on what counts as
// read-only and on how a file is replaced.

enum class TTextEncoding { Utf8, Latin1 };

// UTF-8 when the bytes are valid UTF-8, else Latin-1 (which maps every byte). A byte-order
// mark stays a character, so writing the text back keeps it. Never fails.
QString DecodeText(QByteArrayView bytes, TTextEncoding& encoding);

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
