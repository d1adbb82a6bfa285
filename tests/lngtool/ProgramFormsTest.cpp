/*
 * Checks the language tool against the program's own forms and the language files in the source
 * tree. The English file is compared with a freshly built template, two small hand-made files test
 * coverage and clipping, and each shipped language is taken through a catalog, PO text and the
 * import into a new language file. That file must pass CheckLanguageFile and give the same texts
 * as the original.
 */
#include "ToolFixture.h"

#include "app/Unit2.h"
#include "calculator/Unit1.h"
#include "lngtool/TranslatedTexts.h"
#include "lngtool/checks/CoverageStats.h"
#include "lngtool/checks/LanguageFileChecker.h"
#include "lngtool/exchange/CatalogBuilder.h"
#include "lngtool/exchange/CatalogImport.h"
#include "lngtool/exchange/PoReader.h"
#include "lngtool/exchange/PoWriter.h"
#include "lngtool/template/TemplateWriter.h"
#include "toolkit/controls/TForm.h"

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

// Keeps section headers and entries in file order and drops lines of any other kind, so a
// comparison ignores comments but still notices entries that were reordered.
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
    // The function passed in returns each text unchanged, which makes the template's translations
    // the English texts themselves.
    const QString text =
        BuildLanguageFile(Forms(), QStringLiteral("English"), [](const QString& t) { return t; });
    EXPECT_EQ(EntryLines(File(text.toUtf8())), EntryLines(TLanguageFileText::Read(english)));
}

TEST_F(ProgramFormsTest, StatsCountOnlyTextsThatReachTheWindow) {
    // The first text decodes to nothing; the choice stops the section before the second.
    const std::vector<TSectionCoverage> coverage =
        MeasureCoverage(File("[Tmainfrm]\ntab.Caption='Unclosed\nhowinfo.Alignment=taBogus\n"
                             "calcbtn.Caption='Never applied'\n"),
                        Forms());
    EXPECT_EQ(coverage.front().Section, QStringLiteral("Tmainfrm"));
    EXPECT_EQ(coverage.front().Covered, 0);
}

TEST_F(ProgramFormsTest, ATabTooLongForItsNeighbourIsReportedAtItsOwnLine) {
    const TProblems problems =
        CheckLanguageFile(File("[Tmainfrm]\nCaption='K'\ncalcbtn.Caption='C'\ntab.Caption='" +
                               QByteArray(90, 'W') + "'\n"),
                          Forms());
    ASSERT_FALSE(problems.empty());
    for (const TProblem& problem : problems)
        EXPECT_EQ(problem.Line, 4) << problem.Message.toStdString();
}

// Every shipped language goes through PO and back with the same texts, and comes back clean.
TEST_F(ProgramFormsTest, ShippedLanguagesRoundTripThroughPo) {
    const QDir languages(QDir(QStringLiteral(KDL_SOURCE_DIR)).filePath("language"));
    for (const QString& name : languages.entryList({"*.lng"}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        const TLanguageFileText original = TLanguageFileText::Read(languages.filePath(name));
        // Given a language file, BuildCatalog fills the units with that file's translations.
        const QString po = WritePo(BuildCatalog(Forms(), &original), false);
        const TCatalogReadResult read = ReadPo(po.toUtf8());
        ASSERT_FALSE(read.Error) << read.Error->Message.toStdString();
        const TImportResult imported = ImportCatalog(read.Catalog, Forms(), name);
        ASSERT_TRUE(imported.Errors.empty()) << imported.Errors[0].Message.toStdString();
        const TLanguageFileText back = File(imported.Text.toUtf8());
        EXPECT_TRUE(CheckLanguageFile(back, Forms()).empty());
        for (int i = 0; i < Forms().Count(); ++i) {
            // Reduces the result to key and text, the only part the two files must share. Called
            // on a temporary hash, asKeyValueRange takes the hash over, so it lives as long as the
            // loop.
            const auto texts = [&](const TLanguageFileText& file) {
                QHash<QString, QString> result;
                for (const auto& [key, text] :
                     TranslatedFormTexts(file, Forms().BuiltIn(i), Forms()).asKeyValueRange())
                    result.insert(key, text.Text);
                return result;
            };
            EXPECT_EQ(texts(back), texts(original));
        }
        // The same reduction for the texts that belong to no form: resource strings and desktop
        // entry.
        const auto plain = [](const QHash<QString, TTranslatedText>& texts) {
            QHash<QString, QString> result;
            for (const auto& [key, text] : texts.asKeyValueRange())
                result.insert(key, text.Text);
            return result;
        };
        EXPECT_EQ(plain(TranslatedResourceTexts(back)), plain(TranslatedResourceTexts(original)));
        EXPECT_EQ(plain(TranslatedDesktopEntryTexts(back)),
                  plain(TranslatedDesktopEntryTexts(original)));
    }
}

} // namespace
