// Module bsCtrlUtils: component translation, and FindChildControl.
#include "localisation/bsCtrlUtils.h"

#include "localisation/bsPropertyPath.h"
#include "localisation/bsStrUtils.h"
#include "localisation/store/bsINIFile.h"
#include "toolkit/components/TComponent.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TWinControl.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

void WriteIfReached(const TbsINIFile& file, const QString& section, const QString& key,
                    const std::optional<TPathTarget>& target) {
    if (target)
        WritePathTarget(file, section, key, *target);
}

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
    // The entries hold the store's text, so their keys stay as they were whatever a setter
    // writes to the store.
    const TbsINIFile::TSectionEntries read = file->ReadSectionEntries(section);
    const std::uint64_t writesBefore = file->WriteCount();
    TDecodedTexts texts(read.Lines);
    for (const TbsINIFile::TSectionEntry& entry : read.Lines) {
        const QString key = QString::fromRawData(entry.Key.data(), entry.Key.size());
        if (const std::optional<TPathTarget> target = ResolvePath(key, root))
            WriteEntry(*file, section, key, entry, file->WriteCount() == writesBefore, texts,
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
