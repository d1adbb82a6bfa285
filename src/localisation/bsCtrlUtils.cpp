#include "localisation/bsCtrlUtils.h"

#include "localisation/bsINIFile.h"
#include "localisation/bsPropertyPath.h"
#include "localisation/bsStrUtils.h"
#include "toolkit/TComponent.h"
#include "toolkit/TWinControl.h"
#include "toolkit/TypInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

void WriteIfReached(const TbsINIFile& file, const QString& section, const QString& key,
                    const std::optional<TPathTarget>& target) {
    if (target)
        WritePathTarget(file, section, key, *target);
}

// The keys of a section copied into one text, each handed out as a string that points into
// it: a walk of a whole section allocates once instead of once a key, and the keys stay as
// they were whatever a setter does to the store's lines.
class TKeyCopy {
public:
    explicit TKeyCopy(const std::vector<TbsINIFile::TSectionEntry>& entries) {
        qsizetype size = 0;
        for (const TbsINIFile::TSectionEntry& entry : entries)
            size += entry.Key.size();
        m_text.reserve(size);
        m_ends.reserve(entries.size());
        for (const TbsINIFile::TSectionEntry& entry : entries) {
            m_text += entry.Key;
            m_ends.push_back(m_text.size());
        }
    }

    std::size_t Count() const { return m_ends.size(); }
    // Valid while this copy lives.
    QString At(std::size_t index) const {
        const qsizetype start = index == 0 ? 0 : m_ends[index - 1];
        return QString::fromRawData(m_text.constData() + start, m_ends[index] - start);
    }

private:
    QString m_text;
    std::vector<qsizetype> m_ends;
};

// The texts a walk has decoded, by the line that holds their literal: a section that repeats
// a key decodes its value once, and every line of that key writes the same text again.
class TDecodedTexts {
public:
    explicit TDecodedTexts(const std::vector<TbsINIFile::TSectionEntry>& entries) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].AnsweringLine != static_cast<qsizetype>(i)) {
                m_byLine.resize(entries.size());
                return;
            }
        }
    }

    const QString& Of(const TbsINIFile::TSectionEntry& entry) {
        if (m_byLine.empty() || entry.AnsweringLine < 0) {
            m_last = DecodeQuotedLiteral(entry.Value);
            return m_last;
        }
        std::optional<QString>& text = m_byLine[static_cast<std::size_t>(entry.AnsweringLine)];
        if (!text)
            text = DecodeQuotedLiteral(entry.Value);
        return *text;
    }

private:
    std::vector<std::optional<QString>> m_byLine; // empty when no key repeats
    QString m_last;
};

// One key of a section read with its line: a text goes in straight from the line, decoded
// once per walk; every other kind, and every key once a setter has written to the store,
// is read from the store as TranslatePath reads it.
void WriteEntry(const TbsINIFile& file, const QString& section, const QString& key,
                const TbsINIFile::TSectionEntry& entry, bool entryValid, TDecodedTexts& texts,
                const TPathTarget& target) {
    if (entryValid && target.Kind == TPathTargetKind::Text)
        WriteTextTarget(target, texts.Of(entry));
    else
        WritePathTarget(file, section, key, target);
}

} // namespace

void TranslateComponent(TComponent* root, const TbsINIFile* file) {
    if (file == nullptr || root == nullptr)
        return;
    const QString section = ClassNameOf(root);
    const std::vector<TbsINIFile::TSectionEntry> entries = file->ReadSectionEntries(section);
    const std::uint64_t writesBefore = file->WriteCount();
    const TKeyCopy keys(entries);
    TDecodedTexts texts(entries);
    for (std::size_t i = 0; i < keys.Count(); ++i) {
        const QString key = keys.At(i);
        if (const std::optional<TPathTarget> target = ResolvePath(key, root))
            WriteEntry(*file, section, key, entries[i], file->WriteCount() == writesBefore, texts,
                       *target);
    }
}

void TranslatePath(const TbsINIFile& file, const QString& section, const QString& key,
                   QStringView path, TComponent* component) {
    WriteIfReached(file, section, key, ResolvePath(path, component));
}

void TranslateProperty(const TbsINIFile& file, const QString& section, const QString& key,
                       QStringView propName, QStringView rest, QObject* object) {
    WriteIfReached(file, section, key, ResolveProperty(propName, rest, object));
}

void TranslateStringsValue(const TbsINIFile& file, const QString& section, const QString& key,
                           QStringView rest, TStrings* strings) {
    WriteIfReached(file, section, key, ResolveStrings(rest, strings));
}

void TranslateCollectionItem(const TbsINIFile& file, const QString& section, const QString& key,
                             QStringView rest, TCollection* collection) {
    WriteIfReached(file, section, key, ResolveCollectionItem(rest, collection));
}

TControl* FindChildControl(const TWinControl* control, const QString& name) {
    return control == nullptr ? nullptr : control->FindChildControl(name);
}
