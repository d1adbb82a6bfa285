#include "localisation/TbsCorePolyglot.h"

#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

// A process that has started the localisation core maps no memory that is both writable and
// executable: such a page is where injected code would be written and run. Listing the
// language files must not start a regular-expression compiler that generates machine code.

namespace {

// The lines of /proc/self/maps whose permissions hold both "w" and "x".
QStringList WritableExecutableMappings() {
    std::ifstream maps("/proc/self/maps");
    QStringList found;
    for (std::string line; std::getline(maps, line);) {
        const QString text = QString::fromStdString(line);
        const QString permissions = text.section(u' ', 1, 1);
        if (permissions.size() >= 3 && permissions[1] == u'w' && permissions[2] == u'x')
            found.append(text);
    }
    return found;
}

TEST(WritableCode, StartedCoreMapsNoWritableExecutableMemory) {
    ASSERT_TRUE(QFile::exists(QStringLiteral("/proc/self/maps")));
    // The sanitizers map nothing of the kind themselves; a finding here is not the core's.
    ASSERT_EQ(WritableExecutableMappings(), QStringList());

    TTempFolder folder;
    ASSERT_TRUE(folder.IsValid());
    for (const char* path : {"Language/English.lng", "Language/Deutsch.LNG",
                             "beside/language/English.lng", "beside/language/notes.txt"})
        folder.Write(QString::fromLatin1(path), "[ResourceStrings]\n65361_OK='OK'\n");
    {
        // As the program starts: the core scans ./Language/, then the window moves it to the
        // folder beside the executable.
        TbsCorePolyglot core(folder.Path());
        EXPECT_EQ(core.LanguageCount(), 2);
        core.SetLanguagesFolder(folder.FilePath(QStringLiteral("beside/language")));
        EXPECT_EQ(core.LanguageCount(), 1);
        EXPECT_EQ(core.GetCurrentLanguage(), QStringLiteral("English"));
        EXPECT_EQ(WritableExecutableMappings(), QStringList());
    }
}

} // namespace
