/*
 * Runs the main form over real language files and checks that Qt's own texts change together with
 * the program's language. A test may put a wish into the static s_wishes, then calls Start(),
 * switches with SwitchLanguage() and compares the manager's current language with a caption that
 * Qt translates. Qt's translations belong to the whole process, so the fixture has to set them
 * back itself.
 */
#include "MainFormFixture.h"

#include "calculator/settings/LanguageSwitch.h"
#include "localisation/TbsPolyglotManager.h"
#include "toolkit/QtTranslations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// The caption of a Cancel standard button, as Qt's platform theme gives it.
QString QtCancel() {
    // Without a matching catalogue entry translate() returns the source text, so "Cancel" is also
    // what an untranslated Qt gives.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// The main form over the shipped English, French and German files, with Qt's French and
// German catalogues installed; Qt is left in English after each test.
class QtTexts : public MainForm {
protected:
    void SetUp() override {
        MainForm::SetUp();
        for (const char* qt : {"fr", "de"}) {
            const QString catalogue = QtTranslationsFolder() + QStringLiteral("/qtbase_") +
                                      QString::fromLatin1(qt) + QStringLiteral(".qm");
            // Skipping here leaves SetUp() at once and keeps the test body from running;
            // TearDown() still runs, which is why the base was set up first.
            if (!QFileInfo::exists(catalogue))
                GTEST_SKIP() << catalogue.toStdString()
                             << " is not installed (Debian: qt6-translations-l10n)";
        }
        for (const char* language : {"English", "French", "German"})
            WriteBytes(LanguageFile(language),
                       ReadBytes(QStringLiteral(KDL_SOURCE_DIR "/language/") +
                                 QString::fromLatin1(language) + QStringLiteral(".lng")));
    }
    void TearDown() override {
        UseQtTranslations(QLocale::c());
        MainForm::TearDown();
    }
    QString LanguageFile(const char* language) const {
        return ExecutableDir() + QStringLiteral("/language/") + QString::fromLatin1(language) +
               QStringLiteral(".lng");
    }
};

TEST_F(QtTexts, StartInTheDesktopsSecondLanguageWhenTheFirstHasNoFile) {
    // No Italian file is copied by the fixture, so the search has to move on to the second wish.
    TTestedMainForm::s_wishes.System =
        TDesktopLanguages({QLocale(QLocale::Italian), QLocale(QLocale::French)});
    Start();
    EXPECT_EQ(form->lngmanager->CurrentLang(), "French");
    EXPECT_EQ(QtCancel(), "Annuler");
}

TEST_F(QtTexts, FollowTheSwitchToFrenchAndBackToEnglish) {
    Start();
    ASSERT_EQ(QtCancel(), "Cancel");
    EXPECT_FALSE(SwitchLanguage(*form->lngmanager, "French").has_value());
    EXPECT_EQ(QtCancel(), "Annuler");
    EXPECT_FALSE(SwitchLanguage(*form->lngmanager, "English").has_value());
    EXPECT_EQ(QtCancel(), "Cancel");
}

TEST_F(QtTexts, StayInTheLanguageAFailedSwitchGoesBackTo) {
    TTestedMainForm::s_wishes.CommandLine = "German";
    Start();
    ASSERT_EQ(QtCancel(), "Abbrechen");
    // Removed after the start, so the failure happens during the switch itself, with German
    // already in use.
    ASSERT_TRUE(QFile::remove(LanguageFile("French")));
    EXPECT_TRUE(SwitchLanguage(*form->lngmanager, "French").has_value());
    EXPECT_EQ(form->lngmanager->CurrentLang(), "German");
    EXPECT_EQ(QtCancel(), "Abbrechen");
}

} // namespace
