#pragma once

#include "app/Unit2.h"
#include "calculator/Unit1.h"
#include "lngtool/FormSet.h"
#include "localisation/TbsCorePolyglot.h"
#include "toolkit/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The application object of a target that builds forms: on the offscreen platform, and Qt
// sees only the program's name, since the other arguments are libFuzzer's.
inline void StartOffscreenApplication(char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    new QApplication(qtArgc, qtArgv);
}

// What a target hands the translators' tool: the program's forms and its working folder.
struct TFuzzedTool {
    const TFormSet* Forms = nullptr;
    QString Folder;
};

// The translators' tool as it starts, once per process: every message answered at once, the
// forms built from an empty folder, so they keep their built-in texts, and a working folder
// of its own for the files the tool reads and writes.
inline TFuzzedTool StartFuzzedTool(char*** argv) {
    StartOffscreenApplication(argv);
    SetDialogPresenter([](const TDialogRequest&) { return TMsgDlgBtn::mbOK; });
    static QTemporaryDir emptyFolder;
    static QTemporaryDir workingFolder;
    QDir::setCurrent(emptyFolder.path());
    new TbsCorePolyglot;
    const auto* forms = new TFormSet({
        [] { return std::make_unique<Tmainfrm>(nullptr); },
        [] { return std::make_unique<Tsplashfrm>(nullptr); },
    });
    return {forms, workingFolder.path()};
}
