// Part of module bsINIFile: the language file store, its lines and its index.
#pragma once

#include "localisation/bsResourceStrings.h"
#include "localisation/store/bsINILines.h"
#include "localisation/store/bsNameIndex.h"
#include "toolkit/files/TCustomIniFile.h"
#include "toolkit/files/TextFiles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The language file store: one file of INI layout held in memory, read once when the store
// is created and answered from memory afterwards.
//
// Layout of the text (the line rules of localisation/store/bsINILines.h, which tools share):
//  - A line ends at CR LF, at a lone CR or at a lone LF; the text ends at its first NUL.
//  - A line whose first character is "[" and last is "]" starts a section named by the text
//    between them. Several sections may share a name; all are kept, lookups see the first.
//  - Empty lines and lines starting with ";" are skipped; lines before the first section
//    header are dropped. Every other line is kept as it stands: its key is the text before
//    its first "=", its value the text after it. Nothing is trimmed.
//  - Section names and keys match by FoldedKey: ignoring letter case exactly as
//    QString::compare with Qt::CaseInsensitive does; a line without "=" is never found by a
//    lookup.
//
// Encoding: the bytes are decoded as UTF-8 when they are valid UTF-8, else as Latin-1, and
// written back the same way (DecodeText and EncodeText of files/TextFiles.h), so a file read
// and written back unchanged keeps its bytes apart from what the layout drops (comments, empty
// lines, lines before the first section) and its line ends, which become CR LF. A Latin-1
// store that comes to hold a character beyond U+00FF is written as UTF-8, so no character is
// ever lost.
//
// The decoded text is held once; sections and lines are positions in it. Lookups use an index
// built while reading and kept up to date by every write, so each costs about the length of
// the section name and key, whatever the size of the file, and allocates only the text it
// returns. The store has no lock: its owner serialises every call, reads included, since a
// lookup remembers where it ended for the next one.
class TbsINIFile : public TCustomIniFile {
public:
    using TEncoding = TTextEncoding;

    // Reads the regular file at `fileName` when there is one; otherwise (no such file, a
    // folder, a FIFO or a device, an empty name) the store starts with no sections. Throws
    // EFOpenError ("Cannot open file %s") when the file exists but cannot be read, or is
    // larger than kLanguageFileLimit (files/FileLimits.h).
    explicit TbsINIFile(QString fileName);
    // A store holding `content` as if it had been read from `fileName`; reads no file. The
    // core of the constructor above, for callers that hold the bytes already.
    TbsINIFile(QString fileName, QByteArrayView content);
    // Frees the memory only: never writes. Call Close first to keep what was changed.
    ~TbsINIFile() override;

    // The value of the first matching entry, or `defaultValue` when the section or the key is
    // missing. The value is the text after the line's first "=", possibly empty.
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const override;
    // The value ReadString gives, without a copy; none where ReadString gives its default.
    // The view stays valid until the next write through the store: for a caller that decodes
    // the value at once.
    std::optional<QStringView> FindValue(const QString& section, const QString& key) const;
    // The key of every line of the first matching section, in order (a line without "="
    // gives an empty key); empty when the section is missing.
    QStringList ReadSection(const QString& section) const override;
    // One line of a section as a reader of the whole section sees it, as views of the store's
    // text.
    struct TSectionEntry {
        QStringView Key;   // what ReadSection lists for the line
        QStringView Value; // what FindValue gives for Key, when it gives anything
        // The line FindValue answers Key from (the first line holding it), -1 when none:
        // lines that share it share their value.
        qsizetype AnsweringLine = -1;
    };
    struct TSectionEntries {
        // The store's text, shared: the views point into it and stay valid whatever is
        // written to the store afterwards, since a write then gives the store a text of its
        // own. They show what the store holds only while WriteCount stays the same.
        QString Text;
        std::vector<TSectionEntry> Lines;
    };
    // The lines of the first matching section in order, each with what a lookup of its key
    // gives; no lines when the section is missing. For a walk through the section that would
    // otherwise look every key up again: each line costs one search for its "=" and, only in
    // a section that repeats a key, one probe of the index.
    TSectionEntries ReadSectionEntries(const QString& section) const;
    // The lines of the first matching section as stored, in order; empty when it is missing.
    // For tools that show a section as the program holds it.
    QStringList ReadSectionValues(const QString& section) const;
    // The names of all sections in order, repeated names included.
    QStringList ReadSections() const override;

    // The value of the first line of the first section named ResourceStrings whose key names
    // `identifier` (localisation/bsResourceStrings.h); none when no line does. Answered from
    // an index kept in step with every write, so it costs the same whatever the section's
    // size. The view stays valid until the next write through the store.
    std::optional<QStringView> ResourceStringValue(std::int32_t identifier) const;

    // The writes and the write-back below are for programs and tools that edit a language
    // file through the store; this program only reads one.
    //
    // Replaces the first matching entry by the line key "=" value, or appends that line to
    // the section, or appends a new section holding it. Sets Modified.
    void WriteString(const QString& section, const QString& key, const QString& value) override;
    // Removes the first matching entry when there is one. Sets Modified in every case.
    void DeleteKey(const QString& section, const QString& key) override;
    // Removes the first matching section with its lines when there is one. Sets Modified in
    // every case.
    void EraseSection(const QString& section) override;
    // Writes the whole store to its file atomically (a crash or full disk never leaves half a
    // file) and clears Modified. Throws EFCreateError ("Cannot create file %s") when the file
    // may not be written (IsReadOnlyFile of files/TextFiles.h) or the write fails; Modified
    // then stays set and the file is untouched.
    void UpdateFile() override;

    // The release step, run by the owner before it destroys the store:
    //  - the file exists and is read-only: nothing is written; when Modified, the result is
    //    ReadOnlyUnsaved, and telling the user is the owner's business;
    //  - the file exists and may be written: UpdateFile when Modified;
    //  - the file has gone and the store holds at least one section: the file is created
    //    again and written, whether or not Modified; when it cannot be created (a FIFO, a
    //    device or a folder in its place included), nothing happens and nothing is reported.
    // Errors of the write propagate (EFCreateError, or EInOutError when the re-created file
    // cannot be closed). The store still answers lookups afterwards.
    enum class TCloseResult {
        Done,            // whatever had to be written was written
        ReadOnlyUnsaved, // changed, but the file is read-only: the changes are not in it
    };
    [[nodiscard]] TCloseResult Close();

    // How many writes went through the store so far (WriteString, DeleteKey, EraseSection):
    // views it handed out show what it holds while this stays the same.
    std::uint64_t WriteCount() const { return m_writeCount; }
    // True after any write through the store; false after creation and a successful
    // UpdateFile.
    bool Modified() const { return m_modified; }
    // The encoding the text was read with, and that the next write-back will use.
    TEncoding Encoding() const { return m_encoding; }
    // The bytes UpdateFile writes: per section "[" name "]", its lines, one empty line; CR LF
    // after every line.
    QByteArray ToBytes() const;

private:
    // Where a text lies in m_text.
    struct TSpan {
        qsizetype Start = 0;
        qsizetype Length = 0;
    };
    struct TSection {
        TSpan Name;
        std::vector<TSpan> Lines;
        // Folded key -> position of the first line in Lines with that key.
        TNameIndex Keys;
        // Whether some key stands on more than one line: then a line that holds the key
        // asked for need not be the first that does.
        bool RepeatedKeys = false;
    };
    // The line the last lookup by key found. Readers go through a section's keys in order
    // (a translation, a listing), so the next key asked for is mostly on the next line,
    // which one compare of names confirms without a probe of the index at a random place.
    struct TFoundLine {
        qsizetype Section = -1;
        qsizetype Line = -1;
    };

    QStringView TextOf(TSpan span) const {
        return QStringView(m_text).sliced(span.Start, span.Length);
    }
    QStringView KeyAt(const TSection& section, qsizetype line) const;
    TSectionEntry EntryAt(const TSection& section, qsizetype line) const;
    // Where a view of m_text lies in it.
    TSpan SpanOf(QStringView inText) const;
    TSpan AppendText(QStringView text);
    void Parse(QByteArrayView content);
    void AdoptLines(qsizetype section, const std::vector<TSpan>& lines);
    void AppendSection(TSpan name);
    void AppendLine(qsizetype section, TSpan line);
    void ReplaceLine(qsizetype section, qsizetype line, TSpan text);
    void RebuildSectionIndex();
    void RebuildKeyIndex(TSection& section);
    void RebuildResourceIndex();
    qsizetype FindSection(QStringView name) const;
    qsizetype FindEntry(const TSection& section, QStringView key) const;
    qsizetype FindSectionAfterLastFound(QStringView name) const;
    qsizetype FindEntryAfterLastFound(qsizetype section, QStringView key) const;
    bool LineHoldsKey(const TSection& section, qsizetype line, QStringView key) const;
    void ForgetLastFound() { m_lastFound = {}; }
    void StartWrite();
    void Discard(TSpan span);
    void CompactIfWasteful();
    QString LayoutText() const;

    // The text read, with every line written since appended; the sections hold positions in
    // it. What a write replaces or removes stays behind unused until it outweighs the rest,
    // when the text is rebuilt from the lines in use.
    QString m_text;
    qsizetype m_unusedText = 0;
    std::vector<TSection> m_sections;
    // Folded section name -> position of the first section with that name.
    TNameIndex m_sectionIndex;
    // The first section named ResourceStrings (-1 when none) and its identifiers.
    qsizetype m_resourceSection = -1;
    TResourceStringIndex m_resourceStrings;
    // Only a hint: every write forgets it, and each use is confirmed by comparing names.
    mutable TFoundLine m_lastFound;
    TEncoding m_encoding = TEncoding::Utf8;
    std::uint64_t m_writeCount = 0;
    bool m_modified = false;
};
