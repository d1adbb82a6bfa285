#pragma once

#include "toolkit/components/TPersistent.h"

#include <QString>
#include <QStringList>

// An ordered list of text lines. Subclasses hold the lines (TStringList in memory, a memo's
// lines in its widget); the whole-text operations are built here on the line operations.
// Indexes count from 0; an index out of range fails with EListError
// ("List index out of bounds (%d)").
class TStrings : public TPersistent {
    Q_OBJECT

public:
    explicit TStrings(QObject* parent = nullptr) : TPersistent(parent) {}

    virtual int Count() const = 0;
    virtual QString Strings(int index) const = 0;
    virtual void SetStrings(int index, const QString& text) = 0;
    // Inserts a line before `index` (Count() appends).
    virtual void Insert(int index, const QString& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    // Appends a line and returns its index.
    int Add(const QString& text);
    // The index of the first line equal to `text` ignoring letter case, or -1.
    int IndexOf(const QString& text) const;
    QStringList ToStringList() const;

    // Every line followed by a line feed.
    QString Text() const;
    // Replaces the whole content in one assignment. The text is split into lines as every
    // text file is (TTextLines of files/TextFiles.h): at CR LF, a lone CR or a lone LF; a
    // final line break adds no empty line, so "a\r\n" gives one line and the empty text none.
    void SetText(const QString& text);

    // The lines of `text` by the rule of SetText.
    static QStringList SplitLines(const QString& text);

protected:
    // Replaces every line at once; the base clears and adds one line at a time.
    virtual void SetLines(const QStringList& lines);
    // Fails with EListError unless 0 <= index < limit.
    static void CheckIndex(int index, int limit);
};

// Lines kept in memory.
class TStringList : public TStrings {
    Q_OBJECT

public:
    explicit TStringList(QObject* parent = nullptr) : TStrings(parent) {}

    int Count() const override { return static_cast<int>(m_lines.size()); }
    QString Strings(int index) const override;
    void SetStrings(int index, const QString& text) override;
    void Insert(int index, const QString& text) override;
    void Delete(int index) override;
    void Clear() override { m_lines.clear(); }

protected:
    void SetLines(const QStringList& lines) override { m_lines = lines; }

private:
    QStringList m_lines;
};

// The entry of `wanted` in `names`: the same text, else the first one equal but for letter
// case; -1 when there is none.
qsizetype IndexOfName(const QStringList& names, const QString& wanted);
