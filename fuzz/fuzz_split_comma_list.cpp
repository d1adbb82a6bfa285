// SplitCommaList on any text: it must end, must not crash, must not invent characters, and
// must give back any list written as quoted items.
#include "localisation/bsStrUtils.h"

#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString value = Utf16FromBytes(data, size);
    const QStringList items = SplitCommaList(value);
    qsizetype characters = 0;
    for (const QString& item : items)
        characters += item.size();
    FUZZ_CHECK(characters <= value.size());

    // Items free of NULs survive being written as quoted items: the input split at code 1
    // (never special to the list) gives the items to write.
    QStringList expected = value.split(QChar(u'\x01'));
    QStringList parts;
    for (QString& item : expected) {
        item.remove(QChar(u'\0'));
        QString quoted = item;
        quoted.replace(u'\'', QStringLiteral("''"));
        parts.append(u'\'' + quoted + u'\'');
    }
    FUZZ_CHECK(SplitCommaList(parts.join(u", ")) == expected);
    return 0;
}
