#include "lngtool/checks/Placeholders.h"

QStringList PlaceholdersOf(QStringView text) {
    QStringList placeholders;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        const QChar conversion = text[i + 1];
        if (conversion == u's' || conversion == u'd')
            placeholders += QStringLiteral("%") + conversion;
        if (conversion == u's' || conversion == u'd' || conversion == u'%')
            ++i;
    }
    return placeholders;
}
