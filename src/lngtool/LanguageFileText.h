#pragma once

#include "localisation/store/bsINILines.h"
#include "toolkit/files/TextFiles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class TbsINIFile;

// A language file as lines with their numbers, for tools that tell a translator where a
// problem is. It reads lines by the language file store's own rules
// (localisation/store/bsINILines.h), and holds the store built from the same bytes, so every value
// a tool reads is the value the program would read.

struct TFileLine {
    int Number = 0; // counted from 1
    TLineKind Kind = TLineKind::Blank;
    QString Text;      // as it stands, without its line end
    QString LineBreak; // its line end as it stands; empty for a last line without one
    int Section = -1;  // index into Sections(); -1 before the first header
    QString Key;       // Entry only
    QString Value;     // Entry only
};

struct TFileSection {
    QString Name;
    int HeaderLine = 0;
    // False for a later section with the name of an earlier one: the program reads only the
    // first, so none of its lines count.
    bool Read = true;
};

class TLanguageFileText {
public:
    // Reads the file; throws EFOpenError ("Cannot open file %s") when it cannot be read, is no
    // regular file or is larger than kLanguageFileLimit (files/FileLimits.h).
    static TLanguageFileText Read(const QString& fileName);
    // The same from bytes already at hand (`fileName` only names them).
    static TLanguageFileText FromBytes(const QString& fileName, QByteArrayView bytes);

    const QString& FileName() const { return m_fileName; }
    const std::vector<TFileLine>& Lines() const { return m_lines; }
    const std::vector<TFileSection>& Sections() const { return m_sections; }
    // The first section whose name matches `name` as the store matches names, or -1.
    int FindSection(const QString& name) const;
    TTextEncoding Encoding() const { return m_encoding; }
    // The file starts with the UTF-8 byte-order mark, which the program reads as a character
    // of the first line.
    bool StartsWithByteOrderMark() const { return m_byteOrderMark; }
    // The number of the line where a NUL character ends the text, even as the last byte: a
    // rewrite from Text() would lose it and whatever follows it.
    std::optional<int> NulLine() const { return m_nulLine; }
    // The file's own line end (the first one found), CR LF when it has none.
    const QString& LineBreak() const { return m_lineBreak; }
    // The whole text before any NUL, exactly as decoded: every line's text and line break,
    // joined.
    const QString& Text() const { return m_text; }
    // The store the program builds from the same bytes.
    const TbsINIFile& Store() const { return *m_store; }

private:
    void Split();
    void AddLine(const TTextLine& found);

    QString m_fileName;
    QString m_text;
    std::vector<TFileLine> m_lines;
    std::vector<TFileSection> m_sections;
    QHash<QString, int> m_firstSections; // folded name -> its first section, as the store finds
    TTextEncoding m_encoding = TTextEncoding::Utf8;
    bool m_byteOrderMark = false;
    std::optional<int> m_nulLine;
    QString m_lineBreak = QStringLiteral("\r\n");
    std::shared_ptr<const TbsINIFile> m_store;
};
