/*
 * Runs the `check` command over a fixture language file and compares its report, line by line,
 * with the problems expected. The test class supplies the program's two forms through
 * FormFactories, and Forms() hands them to the command together with the temporary folder the
 * fixture was copied to. Output and error text are collected in two strings through text streams.
 */
#include "ToolFixture.h"

#include "app/Unit2.h"
#include "calculator/Unit1.h"
#include "lngtool/commands/ToolCommands.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// `check` on the program's own forms, whose window carries the manager lngmanager and the
// translator client1.
class LocalisationComponentCheckTest : public ToolTest {
protected:
    std::vector<TFormFactory> FormFactories() const override {
        return {
            [] { return std::make_unique<Tmainfrm>(nullptr); },
            [] { return std::make_unique<Tsplashfrm>(nullptr); },
        };
    }
};

// Every line that writes a manager or translator property is reported, whichever way the key
// reaches it; the ordinary line after them is not.
TEST_F(LocalisationComponentCheckTest, ReportsEveryKeyThatSetsAManagerOrTranslator) {
    const QString name = QStringLiteral("localisation-components.lng");
    // The command is given the bare file name and the temporary folder, so the copy has to be in
    // place before it runs; a failed copy ends the test here.
    ASSERT_TRUE(
        QFile::copy(QDir(QStringLiteral(KDL_LNGTOOL_FIXTURES)).filePath(name), TempPath(name)));
    QString report;
    QString errors;
    QTextStream out(&report);
    QTextStream err(&errors);
    const int code =
        RunLanguageTool({QStringLiteral("check"), name}, {Forms(), TempPath({}), out, err});
    out.flush();
    err.flush();

    // Problems found in a file give exit code 1 and go to the report; the error stream stays
    // empty.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(errors, QString());
    const QStringList expected = {
        QStringLiteral("localisation-components.lng:3: \"lngmanager.CurrentLang\" sets "
                       "CurrentLang of lngmanager, a localisation component"),
        QStringLiteral("localisation-components.lng:4: \"client1.Manager.LangsDir\" sets "
                       "LangsDir of lngmanager, a localisation component"),
        QStringLiteral("localisation-components.lng:5: \"LNGMANAGER.TranslateResourceStrings\" "
                       "sets TranslateResourceStrings of lngmanager, a localisation component"),
        QStringLiteral("localisation-components.lng:6: \"client1.Name\" sets Name of client1, a "
                       "localisation component"),
    };
    const QStringList lines = report.split(u'\n', Qt::SkipEmptyParts);
    // The sizes must agree before the loop, which indexes both lists; a report on any further line
    // of the fixture would also fail here.
    ASSERT_EQ(lines.size(), expected.size()) << report.toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(expected[i])) << lines[i].toStdString();
}

} // namespace
