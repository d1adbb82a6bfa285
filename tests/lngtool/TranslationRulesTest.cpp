#include "ToolFixture.h"

#include "lngtool/checks/LanguageFileChecker.h"
#include "lngtool/checks/Placeholders.h"
#include "lngtool/exchange/CatalogBuilder.h"
#include "lngtool/exchange/CatalogImport.h"
#include "lngtool/exchange/PoReader.h"
#include "lngtool/exchange/PoWriter.h"
#include "support/TableRows.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

using TableRows::PrintTo;

// One translated line against the rules that check, export and import share: what check
// says of it, how export writes it, and that import takes back what export wrote.
struct RuleCase {
    const char* Name;
    QByteArray Line;     // a line of [Tfixturefrm], or of [ResourceStrings] with "65439_"
    const char* Check;   // a fragment of check's message; nullptr when check is clean
    bool Exported;       // the PO file carries the translation
    bool Fuzzy;          // ... marked fuzzy
    bool CFormat;        // the unit is a message
    bool ImportedAsIs;   // import takes it from a PO file where it is not fuzzy
    const char* Context; // the unit's context
};

const RuleCase kRules[] = {
    {"LineBreakAtTheEnd", "okbtn.Caption='Los'#10", "ends with a line break", true, true, false,
     false, "Tfixturefrm|okbtn.Caption"},
    {"LineBreakAtTheStart", "okbtn.Caption=#10'Los'", "starts with a line break", true, true, false,
     false, "Tfixturefrm|okbtn.Caption"},
    {"EmptyLastLineOfALineList", "notes.Lines.Strings='Eins','Zwei',", "ends with a line break",
     true, true, false, false, "Tfixturefrm|notes.Lines.Strings"},
    {"LineBreakInsideIsFine", "okbtn.Caption='L'#13#10'os'", nullptr, true, false, false, true,
     "Tfixturefrm|okbtn.Caption"},
    {"Nul", "okbtn.Caption='Lo'#0's'", "NUL character", false, false, false, false,
     "Tfixturefrm|okbtn.Caption"},
    {"NulByItsLowestEightBits", "okbtn.Caption='Lo'#256's'", "NUL character", false, false, false,
     false, "Tfixturefrm|okbtn.Caption"},
    // Not a message: the program shows "%s" as written, and so do the PO tools.
    {"PlaceholdersWhereTheEnglishHasNone", "okbtn.Caption='%s und %d zu 5 %'", nullptr, true, false,
     false, true, "Tfixturefrm|okbtn.Caption"},
    {"MessageWithoutItsPlaceholder", "65439_PropertyElement='Ungültig'", "placeholders (none)",
     true, true, true, false, "ResourceStrings|65439"},
    {"MessageWithALonePercent", "65439_PropertyElement='50 % von %s'", "starts no placeholder",
     true, true, true, false, "ResourceStrings|65439"},
    {"MessageWithAPercentSign", "65439_PropertyElement='50 %% von %s'", nullptr, true, false, true,
     true, "ResourceStrings|65439"},
};

class TranslationRules : public ToolTest, public testing::WithParamInterface<RuleCase> {
protected:
    QByteArray LanguageFile() const {
        const bool message = GetParam().Line.startsWith("65439_");
        return (message ? "[ResourceStrings]\n" : "[Tfixturefrm]\n") + GetParam().Line + '\n';
    }

    const TTranslationUnit* UnitOf(const TTranslationCatalog& catalog) const {
        for (const TTranslationUnit& unit : catalog.Units) {
            if (unit.Context == QLatin1String(GetParam().Context))
                return &unit;
        }
        return nullptr;
    }

    // What msgfmt -c says of `po`, when gettext is installed: empty when it accepts it.
    std::optional<QString> MsgfmtCheck(const QString& po) const {
        const QString msgfmt = QStandardPaths::findExecutable(u"msgfmt"_s);
        if (msgfmt.isEmpty())
            return std::nullopt;
        const QString path = TempPath(u"rules.po"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(po.toUtf8());
        file.close();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        environment.remove(u"LANGUAGE"_s);
        process.setProcessEnvironment(environment);
        process.start(msgfmt, {u"-c"_s, u"-o"_s, u"/dev/null"_s, path});
        EXPECT_TRUE(process.waitForFinished());
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode() == 0 ? QString() : errors;
    }
};

TEST_P(TranslationRules, CheckExportAndImportAgree) {
    const RuleCase& row = GetParam();
    const TLanguageFileText file = File(LanguageFile());
    const TProblems problems = CheckLanguageFile(file, Forms());
    if (row.Check == nullptr) {
        EXPECT_TRUE(problems.empty())
            << (problems.empty() ? "" : problems[0].Message.toStdString());
    } else {
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].Line, 2);
        EXPECT_TRUE(problems[0].Message.contains(QString::fromUtf8(row.Check)))
            << problems[0].Message.toStdString();
    }

    const QString po = WritePo(BuildCatalog(Forms(), &file), false);
    const TCatalogReadResult read = ReadPo(po.toUtf8());
    ASSERT_FALSE(read.Error) << read.Error->Message.toStdString();
    const TTranslationUnit* unit = UnitOf(read.Catalog);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(!unit->Translation.isEmpty(), row.Exported);
    EXPECT_EQ(unit->Fuzzy, row.Fuzzy);
    EXPECT_EQ(unit->CFormat, row.CFormat);
    if (const std::optional<QString> refused = MsgfmtCheck(po)) {
        EXPECT_EQ(*refused, QString()) << "msgfmt -c refuses what export wrote";
    }
    const TImportResult back = ImportCatalog(read.Catalog, Forms(), u"Test"_s);
    EXPECT_TRUE(back.Errors.empty())
        << (back.Errors.empty() ? "" : back.Errors[0].Message.toStdString());
    EXPECT_EQ(back.Translated, row.Exported && !row.Fuzzy ? 1 : 0);

    // The same translation accepted in a PO editor is imported exactly when check accepts it.
    if (!row.Exported)
        return; // no PO file holds a NUL
    TTranslationCatalog accepted = read.Catalog;
    accepted.Units[static_cast<std::size_t>(unit - read.Catalog.Units.data())].Fuzzy = false;
    const TImportResult taken = ImportCatalog(accepted, Forms(), u"Test"_s);
    EXPECT_EQ(taken.Errors.empty(), row.ImportedAsIs);
}

INSTANTIATE_TEST_SUITE_P(Lines, TranslationRules, testing::ValuesIn(kRules), RowName());

// One rule for placeholders: a text is a message exactly when its English holds one.
TEST(Placeholders, OnlyAMessageIsHeldToItsPlaceholders) {
    EXPECT_FALSE(IsMessageText(u"100 % sure"_s));
    EXPECT_FALSE(IsMessageText(u"100%% sure"_s));
    EXPECT_TRUE(IsMessageText(u"Line %d"_s));
    EXPECT_FALSE(PlaceholderProblem(u"Close"_s, u"%s %d %"_s));
    EXPECT_FALSE(PlaceholderProblem(u"Line %d: %s"_s, u"Zeile %d: %s (100 %%)"_s));
    EXPECT_TRUE(PlaceholderProblem(u"Line %d: %s"_s, u"%s: Zeile %d"_s));
    EXPECT_TRUE(PlaceholderProblem(u"Line %d"_s, u"Zeile %d %"_s));
    EXPECT_TRUE(PlaceholderProblem(u"Line %d"_s, u"Zeile %5d"_s));
}

} // namespace
