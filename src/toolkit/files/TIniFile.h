#pragma once

#include "runtime/Exceptions.h"
#include "toolkit/files/TCustomIniFile.h"
#include "toolkit/files/TextFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

// A failed write of a TIniFile: the message stays "Unable to write to <path>", and Reason()
// tells the user why (for example "the file is read-only" or "the disk is full").
class EIniFileWriteError : public EIniFileException {
public:
    EIniFileWriteError(const QString& path, QString reason);
    const QString& Reason() const noexcept { return m_reason; }

private:
    QString m_reason;
};

// An INI file on disk that every call reads or writes at once: nothing is cached, so a
// change made to the file by another program is seen by the next read, and every write is
// on disk when it returns.
//
// Layout of the text:
//  - A line ends at CR LF, a lone LF or a lone CR. A UTF-8 byte-order mark before the first
//    line is not part of it.
//  - A line whose first non-blank character is "[" and which holds a "]" after it opens a
//    section, named by the text between the "[" and the last "]"; without a "]" it is
//    neither section nor key ("[abc=1"). A line whose first non-blank character is ";" is a
//    comment. Any other line holding "=" with a non-blank text before it holds a key (that
//    text) and a value (the text after the first "=").
//    Blanks (spaces and tabs) around names and values are not part of them.
//  - Names compare ignoring letter case (QString::compare with Qt::CaseInsensitive).
//    Several sections may share a name, and several keys of a section: only the first
//    section of a name is consulted, and in it the first key of a name. Keys before the
//    first section belong to none and are never found.
//  - A value read loses the blanks around it, then one pair of enclosing quotes when its
//    first and last characters are both ' or both ", then everything after its 2047th
//    character. A key present with an empty value reads as the empty text.
//
// A write changes only what it must and keeps every other byte of the file as it was
// (comments, blank lines, unknown lines, other sections, line ends):
//  - an existing key keeps its line up to the blanks after "=", and the value after it is
//    replaced;
//  - a new key is inserted after the last key of its section (after the section's line
//    when it has no key yet);
//  - a new section is appended at the end of the file, and a missing file is created.
// New lines end like the file's first line (LF for a file without line ends).
//
// Encoding: the bytes are decoded as UTF-8 when they are valid UTF-8, else as Latin-1, and
// written back in the same encoding; a character that Latin-1 cannot hold is written "?".
// A new file is UTF-8.
//
// Every write replaces the file atomically (WriteFileAtomically), so a crash or a full disk
// never leaves half a file. A write fails with EIniFileWriteError "Unable to write to %s"
// naming the file's absolute path, and leaves the file as it was, when the file is read-only
// (no write permission for anyone, or the process may not write it), exists but cannot be
// read, or cannot be replaced (for example because its folder may not be written or does not
// exist, or the disk is full).
//
// A value is written so that reading it gives it back: one with blanks at either end, or
// enclosed in a pair of equal quotes, is written inside double quotes.
// Reads never fail: a file that is missing or cannot be read has no sections, and so has one
// that is no regular file or is larger than kSettingsFileLimit (FileLimits.h); a write then
// fails, leaving it alone.
//
// The text-level functions below hold the whole logic; the file functions only read the
// bytes, call them and write the bytes back.
class TIniFile : public TCustomIniFile {
public:
    // Touches no file; the file need not exist.
    explicit TIniFile(QString fileName);

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const override;
    void WriteString(const QString& section, const QString& key, const QString& value) override;
    // All values in one replacement of the file, so a crash leaves all old or all new ones.
    void WriteStrings(const QString& section, const TKeyValues& values) override;
    QStringList ReadSection(const QString& section) const override;
    QStringList ReadSections() const override;
    // Removes every section of that name with all its lines. A file without such a section
    // is not written.
    void EraseSection(const QString& section) override;
    // Removes the key's lines from the first section of that name. A file without such a
    // key is not written.
    void DeleteKey(const QString& section, const QString& key) override;
    // Does nothing: every write is already on disk.
    void UpdateFile() override;
    // From now on a write whose folder is missing first makes it (CreatePrivateFolders), for
    // a settings file kept in a folder of the user's that nothing has made yet. By default a
    // missing folder fails the write.
    void CreateFolderWhenMissing() { m_createsFolder = true; }

    static constexpr qsizetype MaxValueLength = 2047;

    // The value of `key` in `section` of `text`, read as described above; std::nullopt when
    // the section or the key is missing.
    static std::optional<QString> FindValue(QStringView text, QStringView section, QStringView key);
    // `text` with `key` of `section` set to `value`, as a write does. Line breaks in `value`
    // become spaces, so a value can never add lines to the file.
    static QString WithValue(QStringView text, QStringView section, QStringView key,
                             QStringView value);
    // The keys of the first section named `section`, in file order; empty when it is missing.
    static QStringList SectionKeys(QStringView text, QStringView section);
    // The section names in file order, each name once (its first spelling).
    static QStringList SectionNames(QStringView text);
    // `text` without the sections named `section`; std::nullopt when there is none.
    static std::optional<QString> WithoutSection(QStringView text, QStringView section);
    // `text` without the lines of `key` in the first section named `section`; std::nullopt
    // when there is no such key.
    static std::optional<QString> WithoutKey(QStringView text, QStringView section,
                                             QStringView key);

private:
    struct TFileText {
        QString Text;
        TTextEncoding Encoding = TTextEncoding::Utf8;
    };

    // The file's text, or the empty text when it is missing or cannot be read.
    QString ReadText() const;
    // The file's text for a change; throws the write error when it exists but cannot be read.
    TFileText ReadTextForWrite() const;
    void WriteText(const QString& text, TTextEncoding encoding) const;
    [[noreturn]] void RaiseWriteError(const QString& reason) const;

    bool m_createsFolder = false;
};
