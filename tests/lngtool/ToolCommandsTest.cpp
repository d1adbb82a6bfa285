#include "ToolFixture.h"

#include "lngtool/ToolCommands.h"
#include "support/TempFolder.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

class ToolCommandsTest : public ToolTest {
protected:
    int Run(const QStringList& arguments) {
        m_out.clear();
        m_err.clear();
        QTextStream out(&m_out);
        QTextStream err(&m_err);
        const int code = RunLanguageTool(arguments, {Forms(), TempPath({}), out, err});
        out.flush();
        err.flush();
        return code;
    }

    QString CopyFixture(const QString& name) {
        const QString target = TempPath(name);
        QFile::copy(QDir(QStringLiteral(KDL_LNGTOOL_FIXTURES)).filePath(name), target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    QString m_out;
    QString m_err;
};

TEST_F(ToolCommandsTest, ExitCodesSayCleanProblemsOrBadUsage) {
    CopyFixture(QStringLiteral("clean.lng"));
    CopyFixture(QStringLiteral("keys.lng"));
    const struct {
        QStringList Arguments;
        int Code;
    } rows[] = {
        {{}, 2},
        {{"frobnicate"}, 2},
        {{"check"}, 2},
        {{"check", "clean.lng"}, 0},
        {{"check", "clean.lng", "keys.lng"}, 1},
        {{"check", "missing.lng", "clean.lng"}, 2},
        {{"stats", "clean.lng"}, 0},
        {{"update"}, 2},
        {{"update", "clean.lng", "keys.lng"}, 2},
        {{"template", "English", "extra"}, 2},
        {{"template", "../elsewhere"}, 2},
        {{"pseudo", ""}, 2},
        {{"help"}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Arguments.join(u' ').toStdString());
        EXPECT_EQ(Run(row.Arguments), row.Code) << m_err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(TempPath("../elsewhere.lng")));
}

TEST_F(ToolCommandsTest, CheckNamesFileAndLineOfEachProblem) {
    CopyFixture(QStringLiteral("keys.lng"));
    ASSERT_EQ(Run({"check", "keys.lng"}), 1);
    EXPECT_TRUE(m_out.startsWith(QStringLiteral("keys.lng:2: "))) << m_out.toStdString();
}

TEST_F(ToolCommandsTest, TemplateAndPseudoNeverOverwriteAFile) {
    ASSERT_EQ(Run({"template", "Klingon"}), 0) << m_err.toStdString();
    const QByteArray written = ReadBytes(TempPath("Klingon.lng"));
    EXPECT_TRUE(written.startsWith("; Klingon language file")) << written.toStdString();
    EXPECT_EQ(Run({"pseudo", "Klingon"}), 1);
    EXPECT_EQ(ReadBytes(TempPath("Klingon.lng")), written);
    // Without a name the file goes to standard output, and it checks clean.
    ASSERT_EQ(Run({"pseudo"}), 0);
    WriteBytes(TempPath("Pseudo.lng"), m_out.toUtf8());
    EXPECT_EQ(Run({"check", "Pseudo.lng"}), 0) << m_out.toStdString();
}

TEST_F(ToolCommandsTest, UpdateAddsMissingTextsOnceAndKeepsTheFile) {
    WriteBytes(TempPath("Partial.lng"),
               "; mine\r\n[Tfixturefrm]\r\nokbtn.Caption='Los'\r\nold.Caption='gone'\r\n");
    ASSERT_EQ(Run({"update", "Partial.lng"}), 0) << m_err.toStdString();
    EXPECT_TRUE(m_out.contains(QStringLiteral("old.Caption"))) << m_out.toStdString();
    const QByteArray updated = ReadBytes(TempPath("Partial.lng"));
    EXPECT_TRUE(updated.startsWith("; mine\r\n[Tfixturefrm]\r\nokbtn.Caption='Los'\r\n"
                                   "old.Caption='gone'\r\n"))
        << updated.toStdString();
    EXPECT_TRUE(updated.contains(";namelbl.Caption='Name'\r\n")) << updated.toStdString();
    // A second run finds the commented texts and adds nothing.
    ASSERT_EQ(Run({"update", "Partial.lng"}), 0);
    EXPECT_EQ(ReadBytes(TempPath("Partial.lng")), updated);
}

// A write cut short must be reported as a failure, with the file as it was.
TEST_F(ToolCommandsTest, UpdateThatCannotWriteSaysSoAndKeepsTheFile) {
    const QByteArray before = "[Tfixturefrm]\nokbtn.Caption='Los'\n";
    WriteBytes(TempPath("Partial.lng"), before);
    int code = 0;
    {
        TFileSizeLimit limit(static_cast<rlim_t>(before.size()));
        ASSERT_TRUE(limit.Active());
        code = Run({"update", "Partial.lng"});
    }
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("cannot write Partial.lng"))) << m_err.toStdString();
    EXPECT_FALSE(m_out.contains(QStringLiteral("added"))) << m_out.toStdString();
    EXPECT_EQ(ReadBytes(TempPath("Partial.lng")), before);
    EXPECT_EQ(QDir(TempPath({})).entryList(QDir::Files), QStringList{"Partial.lng"});
}

TEST_F(ToolCommandsTest, UpdateSaysHowManyInSingularOrPlural) {
    ASSERT_EQ(Run({"template"}), 0);
    WriteBytes(TempPath("One.lng"), m_out.remove(QStringLiteral("okbtn.Caption='OK'\n")).toUtf8());
    ASSERT_EQ(Run({"update", "One.lng"}), 0) << m_err.toStdString();
    EXPECT_TRUE(m_out.contains(QStringLiteral("added 1 commented entry\n"))) << m_out.toStdString();
}

// A file that cannot be read is named with the reason a translator can act on.
TEST_F(ToolCommandsTest, CannotOpenSaysWhy) {
    QDir(TempPath({})).mkdir(QStringLiteral("Folder.lng"));
    WriteBytes(TempPath("Locked.lng"), "[Tfixturefrm]\n");
    QFile::setPermissions(TempPath("Locked.lng"), QFileDevice::Permissions());
    const bool mayReadAnyway = QFile(TempPath("Locked.lng")).open(QIODevice::ReadOnly);
    const struct {
        const char* File;
        const char* Reason;
    } rows[] = {
        {"Missing.lng", "Missing.lng: it does not exist"},
        {"Folder.lng", "Folder.lng: it is a folder"},
        {"Locked.lng", "Locked.lng: this user may not read it"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.File);
        if (mayReadAnyway && QByteArray(row.File) == "Locked.lng")
            continue; // a privileged user reads every file
        for (const char* command : {"check", "stats", "update"}) {
            EXPECT_EQ(Run({command, row.File}), 2);
            EXPECT_TRUE(m_err.contains(QString::fromUtf8(row.Reason))) << m_err.toStdString();
        }
    }
}

} // namespace
