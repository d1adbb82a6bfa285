/*
 * Reads a memory map line by line and keeps the lines whose permissions allow both writing and
 * executing.
 */
#include "support/MemoryMaps.h"

#include <fstream>
#include <string>

QStringList WritableExecutableMappings(const QString& maps) {
    std::ifstream lines(maps.toStdString());
    QStringList found;
    for (std::string line; std::getline(lines, line);) {
        const QString text = QString::fromStdString(line);
        const QString permissions = text.section(u' ', 1, 1);
        // Permissions look like "rwxp"; a shorter field is skipped before indexing.
        if (permissions.size() >= 3 && permissions[1] == u'w' && permissions[2] == u'x')
            found.append(text);
    }
    return found;
}
