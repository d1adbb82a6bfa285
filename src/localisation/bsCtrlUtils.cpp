#include "localisation/bsCtrlUtils.h"

#include "localisation/bsINIFile.h"
#include "localisation/bsPropertyPath.h"
#include "toolkit/TComponent.h"
#include "toolkit/TWinControl.h"
#include "toolkit/TypInfo.h"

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
    explicit TKeyCopy(const std::vector<QStringView>& keys) {
        qsizetype size = 0;
        for (const QStringView key : keys)
            size += key.size();
        m_text.reserve(size);
        m_ends.reserve(keys.size());
        for (const QStringView key : keys) {
            m_text += key;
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

} // namespace

void TranslateComponent(TComponent* root, const TbsINIFile* file) {
    if (file == nullptr || root == nullptr)
        return;
    const QString section = ClassNameOf(root);
    const TKeyCopy keys(file->ReadSectionKeyViews(section));
    for (std::size_t i = 0; i < keys.Count(); ++i) {
        const QString key = keys.At(i);
        TranslatePath(*file, section, key, key, root);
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
