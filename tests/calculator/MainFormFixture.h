#pragma once

#include "PrintQString.h"
#include "calculator/SettingsFile.h"
#include "calculator/Unit1.h"
#include "common/DecimalSeparator.h"
#include "localisation/TbsCorePolyglot.h"
#include "toolkit/Dialogs.h"
#include "toolkit/TApplication.h"
#include "toolkit/TEdit.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline const QString kTitle = QStringLiteral("KDL-Calculator\u00AE");

// The application with the main form, its settings file in a temporary folder, the
// localisation core (no language files: the built-in texts stay) and every dialog captured
// (the application-wide error box included, as the user would see it).
class MainForm : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        SetDecimalSeparator(u'.');
        SetExecutableFolderForTesting(m_dir.path());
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
        SetExecutableFolderForTesting({});
        SetDialogPresenter(m_previousPresenter);
    }

    // The localisation core as the program's start creates it (it scans "./Language/" of
    // the current folder), unless it exists already.
    void CreateCore() {
        if (!m_core)
            m_core = std::make_unique<TbsCorePolyglot>();
    }
    // Creates the main form as the start-up does (its FormCreate reads the settings file).
    void Start() {
        CreateCore();
        form = Application->CreateForm<Tmainfrm>();
    }

    void WriteSettings(const QByteArray& bytes) const {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QString SettingsPath() const { return m_dir.filePath(QStringLiteral("kdlc.ini")); }
    // The folder that stands for the executable's.
    QString ExecutableDir() const { return m_dir.path(); }
    QByteArray SettingsBytes() const {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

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
    QTemporaryDir m_dir;
    TDialogPresenter m_previousPresenter;
    std::unique_ptr<TbsCorePolyglot> m_core;
    std::unique_ptr<TApplication> m_app;
};
