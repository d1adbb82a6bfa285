#include "ToolFixture.h"

#include "app/Unit2.h"
#include "calculator/Unit1.h"
#include "lngtool/TemplateWriter.h"

#include <QDir>

namespace {

// The tool with the program's own forms, as kdlc-lng builds them.
class ProgramFormsTest : public ToolTest {
protected:
    std::vector<TFormFactory> FormFactories() const override {
        return {
            [] { return std::make_unique<Tmainfrm>(nullptr); },
            [] { return std::make_unique<Tsplashfrm>(nullptr); },
        };
    }
};

QStringList EntryLines(const TLanguageFileText& file) {
    QStringList lines;
    for (const TFileLine& line : file.Lines()) {
        if (line.Kind == TLineKind::Entry || line.Kind == TLineKind::Header)
            lines += line.Text;
    }
    return lines;
}

// The shipped English file is the template: a text added to a form or the string table
// without it fails here, and so does a template that lost one.
TEST_F(ProgramFormsTest, TemplateIsTheShippedEnglishFile) {
    const QString english = QDir(QStringLiteral(KDL_SOURCE_DIR)).filePath("language/English.lng");
    const QString text =
        BuildLanguageFile(Forms(), QStringLiteral("English"), [](const QString& t) { return t; });
    EXPECT_EQ(EntryLines(File(text.toUtf8())), EntryLines(TLanguageFileText::Read(english)));
}

} // namespace
