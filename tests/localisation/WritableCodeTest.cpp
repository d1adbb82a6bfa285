#include "localisation/TbsCorePolyglot.h"

#include "support/MemoryMaps.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A process that has started the localisation core maps no memory that is both writable and
// executable: such a page is where injected code would be written and run. Listing the
// language files must not start a regular-expression compiler that generates machine code.

namespace {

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

// The test main turns Qt's regular-expression compiler off as the programs' mains do, from
// their first statement on: Qt reads the switch only when it compiles its first expression,
// so whatever Qt, a dialog or our code matches afterwards runs without machine code.
TEST(WritableCode, RegularExpressionsCompileNoMachineCode) {
    const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    EXPECT_EQ(QStringLiteral("a\r\nb\nc").split(lineBreak), QStringList({"a", "b", "c"}));
    EXPECT_EQ(WritableExecutableMappings(), QStringList());
}

} // namespace
