#pragma once

#include "calculator/Unit1.h"
#include "calculator/settings/SettingsFile.h"
#include "common/DecimalSeparator.h"
#include "localisation/TbsCorePolyglot.h"
#include "toolkit/Dialogs.h"
#include "toolkit/TApplication.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TMemo.h"

#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

inline const QString kTitle = QStringLiteral("KDL-Calculator\u00AE");

// Every text the form shows: its caption, the captions of its controls and the memo's lines.
inline std::map<QString, QString> FormTexts(const Tmainfrm& form) {
    std::map<QString, QString> texts{{QStringLiteral("Caption"), form.Caption()}};
    for (int i = 0; i < form.ComponentCount(); ++i) {
        if (auto* control = qobject_cast<TControl*>(form.Components(i)))
            texts[control->Name()] = control->Caption();
    }
    texts[QStringLiteral("howinfo.Lines")] = form.howinfo->Lines()->Text();
    return texts;
}

// The main form handed the folder of the running test for its settings file and language
// files, and the start's language wishes (the C locale unless a test sets another). They wait
// here, so that tests create the form through Application->CreateForm as the start-up does.
class TTestedMainForm : public Tmainfrm {
public:
    explicit TTestedMainForm(TComponent* owner)
        : Tmainfrm(owner, PortableFolders(s_folder), s_wishes) {}

    inline static QString s_folder;
    inline static TStartLanguageWishes s_wishes;
};

// The application with the main form, its settings file in a temporary folder that stands
// for the executable's, the localisation core started in another that stands for the
// process's current folder (no language files: the built-in texts stay), and every dialog
// captured (the application-wide error box included, as the user would see it).
class MainForm : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_executableDir.IsValid());
        ASSERT_TRUE(m_currentDir.IsValid());
        SetDecimalSeparator(u'.');
        SetFormFolder(ExecutableDir());
        m_previousPresenter = SetDialogPresenter([this](const TDialogRequest& request) {
            dialogs.push_back(request);
            return TMsgDlgBtn::mbOK;
        });
        m_app = std::make_unique<TApplication>();
        m_app->SetTitle(kTitle);
    }
    void TearDown() override {
        m_app.reset();
        m_core.reset();
        SetFormFolder({});
        TTestedMainForm::s_wishes = {};
        SetDialogPresenter(m_previousPresenter);
    }

    // The localisation core as the program's start creates it (it scans "./Language/" of
    // CurrentDir()), unless it exists already.
    void CreateCore() {
        if (!m_core)
            m_core = std::make_unique<TbsCorePolyglot>(CurrentDir());
    }
    // Creates the main form as the start-up does (its FormCreate reads the settings file).
    void Start() {
        CreateCore();
        form = Application->CreateForm<TTestedMainForm>();
    }
    // The folder the next main form is handed instead of ExecutableDir().
    static void SetFormFolder(const QString& folder) { TTestedMainForm::s_folder = folder; }

    void WriteSettings(const QByteArray& bytes) const { WriteBytes(SettingsPath(), bytes); }
    QString SettingsPath() const { return m_executableDir.FilePath(QStringLiteral("kdlc.ini")); }
    // The folder that stands for the executable's.
    QString ExecutableDir() const { return m_executableDir.Path(); }
    // The folder that stands for the process's current folder, where the core starts.
    QString CurrentDir() const { return m_currentDir.Path(); }
    QByteArray SettingsBytes() const { return ReadBytes(SettingsPath()); }

    std::vector<TEdit*> NineEdits() const {
        return {form->begodo,   form->endodo, form->filled,     form->price, form->total,
                form->distance, form->mpg,    form->litreperkm, form->cost};
    }
    // The texts of the dialogs shown so far, then forgets them.
    std::vector<QString> TakeDialogTexts() {
        std::vector<QString> texts;
        for (const auto& dialog : dialogs)
            texts.push_back(dialog.Text);
        dialogs.clear();
        return texts;
    }

    Tmainfrm* form = nullptr;
    std::vector<TDialogRequest> dialogs;

private:
    TTempFolder m_executableDir;
    TTempFolder m_currentDir;
    TDialogPresenter m_previousPresenter;
    std::unique_ptr<TbsCorePolyglot> m_core;
    std::unique_ptr<TApplication> m_app;
};
