// The language file store read from any bytes. Checks:
//  - writing the store out and reading that back gives the same bytes again;
//  - every lookup through the index gives what a scan of the lines with
//    QString::compare(..., Qt::CaseInsensitive) gives, also after edits.
#include "localisation/store/bsINIFile.h"

#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>

namespace {

const QString kMissing = QStringLiteral("\x01missing");

// The first line of the first matching section whose key matches, by a plain scan.
QString ScanLookup(const TbsINIFile& store, const QString& section, const QString& key) {
    for (const QString& line : store.ReadSectionValues(section)) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && QString::compare(line.left(eq), key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return kMissing;
}

void CheckLookups(const TbsINIFile& store) {
    for (const QString& section : store.ReadSections()) {
        const QStringList keys = store.ReadSection(section);
        for (const QString& key : keys) {
            FUZZ_CHECK(store.ReadString(section, key, kMissing) == ScanLookup(store, section, key));
            const QString other = key.toUpper();
            FUZZ_CHECK(store.ReadString(section, other, kMissing) ==
                       ScanLookup(store, section, other));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView content(data, static_cast<qsizetype>(size));
    TbsINIFile store(QStringLiteral("fuzz.lng"), content);
    FUZZ_CHECK(!store.Modified());
    const QByteArray written = store.ToBytes();
    FUZZ_CHECK(TbsINIFile(QStringLiteral("fuzz.lng"), written).ToBytes() == written);
    CheckLookups(store);

    // Edits driven by the content itself: rewrite every key in upper case, delete every
    // other key, erase the first section; the index must follow.
    const QStringList sections = store.ReadSections();
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const QStringList keys = store.ReadSection(sections[s]);
        for (qsizetype k = 0; k < keys.size(); ++k) {
            if (k % 2)
                store.DeleteKey(sections[s], keys[k]);
            else
                store.WriteString(sections[s].toLower(), keys[k].toUpper(), keys[k]);
        }
    }
    if (!sections.isEmpty())
        store.EraseSection(sections.front().toUpper());
    CheckLookups(store);
    return 0;
}
