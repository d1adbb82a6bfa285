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

// Replaces the file at `path` with `bytes` through a temporary file beside it, so a crash or
// a full disk never leaves half a file. An existing read-only file (IsReadOnlyFile) is not
// touched. False on any failure, the file then being as it was.
bool WriteFileAtomically(const QString& path, QByteArrayView bytes);
