#include "toolkit/components/TStrings.h"

#include "runtime/Exceptions.h"
#include "runtime/ResStrings.h"
#include "toolkit/files/TextFiles.h"

#include <algorithm>

int TStrings::Add(const QString& text) {
    const int index = Count();
    Insert(index, text);
    return index;
}

int TStrings::IndexOf(const QString& text) const {
    for (int i = 0; i < Count(); ++i) {
        if (Strings(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QStringList TStrings::ToStringList() const {
    QStringList lines;
    for (int i = 0; i < Count(); ++i)
        lines.append(Strings(i));
    return lines;
}

QString TStrings::Text() const {
    QString text;
    for (int i = 0; i < Count(); ++i) {
        text += Strings(i);
        text += u'\n';
    }
    return text;
}

void TStrings::SetText(const QString& text) {
    SetLines(SplitLines(text));
}

QStringList TStrings::SplitLines(const QString& text) {
    QStringList lines;
    for (const TTextLine& line : TTextLines(text))
        lines.append(line.Text.toString());
    return lines;
}

void TStrings::SetLines(const QStringList& lines) {
    Clear();
    for (const QString& line : lines)
        Add(line);
}

void TStrings::CheckIndex(int index, int limit) {
    if (index < 0 || index >= limit)
        throw EListError(ResStr::SListIndexError, {std::int64_t{index}});
}

QString TStringList::Strings(int index) const {
    CheckIndex(index, Count());
    return m_lines.at(index);
}

void TStringList::SetStrings(int index, const QString& text) {
    CheckIndex(index, Count());
    m_lines[index] = text;
}

void TStringList::Insert(int index, const QString& text) {
    CheckIndex(index, Count() + 1);
    m_lines.insert(index, text);
}

void TStringList::Delete(int index) {
    CheckIndex(index, Count());
    m_lines.removeAt(index);
}

qsizetype IndexOfName(const QStringList& names, const QString& wanted) {
    const qsizetype exact = names.indexOf(wanted);
    if (exact >= 0)
        return exact;
    const auto same = std::find_if(names.cbegin(), names.cend(), [&](const QString& name) {
        return name.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    return same == names.cend() ? -1 : same - names.cbegin();
}
