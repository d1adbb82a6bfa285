/*
 * Checks that switching Qt's own translations replaces the previous language, both in direct
 * lookups and in a button that already exists. Each test first installs French, then another
 * locale, and compares the Cancel caption. The installed translation is shared by the whole
 * application, so the fixture returns to the C locale after each test.
 */
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include "toolkit/QtTranslations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;

// The caption of a Cancel standard button, as Qt's platform theme gives it.
QString QtCancel() {
    // With no matching translation installed, translate returns its source text, "Cancel".
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

bool CatalogueInstalled(const QString& language) {
    return QFileInfo::exists(QtTranslationsFolder() + QStringLiteral("/qtbase_") + language +
                             QStringLiteral(".qm"));
}

// Needs Qt's French and German catalogues; leaves Qt in English.
class QtTranslations : public testing::Test {
protected:
    // Skipping here keeps the test body from running, while TearDown still runs.
    void SetUp() override {
        for (const char* language : {"fr", "de"}) {
            if (!CatalogueInstalled(QString::fromLatin1(language)))
                GTEST_SKIP() << "Qt's catalogue qtbase_" << language << ".qm is not in "
                             << QtTranslationsFolder().toStdString()
                             << " (Debian: qt6-translations-l10n)";
        }
    }
    void TearDown() override { UseQtTranslations(QLocale::c()); }
};

struct AfterFrenchRow {
    const char* name;
    QLocale then;
    // The result expected from UseQtTranslations: false when the locale leaves Qt with its
    // built-in English.
    bool installed;
    QString cancel;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class AfterFrench : public QtTranslations, public testing::WithParamInterface<AfterFrenchRow> {};

TEST_P(AfterFrench, TheNextLanguageReplacesIt) {
    // French goes first so that a translation left behind would show as "Annuler" in the rows
    // expecting "Cancel".
    ASSERT_TRUE(UseQtTranslations(QLocale(QLocale::French)));
    ASSERT_EQ(QtCancel(), "Annuler");
    EXPECT_EQ(UseQtTranslations(GetParam().then), GetParam().installed);
    EXPECT_EQ(QtCancel(), GetParam().cancel);
}

INSTANTIATE_TEST_SUITE_P(
    UseQtTranslations, AfterFrench,
    testing::ValuesIn(std::vector<AfterFrenchRow>{
        {"EnglishInstallsNone", QLocale(QLocale::English, QLocale::UnitedKingdom), false, "Cancel"},
        {"TheCLocaleInstallsNone", QLocale::c(), false, "Cancel"},
        {"ALanguageQtHasNoCatalogueForKeepsEnglish", QLocale(QLocale::Welsh), false, "Cancel"},
        {"AnotherLanguage", QLocale(QLocale::German, QLocale::Austria), true, "Abbrechen"},
        {"FrenchAgain", QLocale(QLocale::French, QLocale::Canada), true, "Annuler"},
    }),
    RowName());

TEST_F(QtTranslations, AStandardButtonOnScreenFollows) {
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QPushButton* cancel = buttons.button(QDialogButtonBox::Cancel);
    const QString english = cancel->text();

    UseQtTranslations(QLocale(QLocale::French));
    // Widgets learn of the language change through a posted event, and no event loop runs here, so
    // it is delivered by hand before the caption is read.
    QCoreApplication::sendPostedEvents();
    // The caption may contain a mnemonic ampersand, which is removed from the returned copy, not
    // from the button.
    EXPECT_EQ(cancel->text().remove(u'&'), "Annuler");

    UseQtTranslations(QLocale(QLocale::English));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(cancel->text(), english);
}

} // namespace
