#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class TLanguageFileText;
struct TShotStage;

// The pictures of `kdlc-lng shots` and what each shows, before anything is written.

// A text a language file can translate, where a picture shows it.
struct TShotText {
    QString Key;         // the template's key: "grp.calcbtn.Caption"
    QString English;     // the built-in text; a list of lines joined by "\n"
    QString Translation; // what the file makes the window show; empty where it shows English
    QRect Place;         // in the picture
    bool Clipped = false;
};

struct TShot {
    QString Name; // the picture is "<Name>.png"
    QString Title;
    QImage Picture;
    std::vector<TShotText> Texts; // in the template's order
};

struct TShotSet {
    QString Section;          // the main form's section: "Tmainfrm"
    QString Language;         // "French"; "English" for the built-in texts
    std::vector<TShot> Shots; // in the stage's order
    QStringList Missed;       // "<name>: why it could not be shown"
};

// Every scene of `stage`, its main form translated by `file` as the program applies it (the
// file's first section named after the form, key by key, stopping where the program stops:
// the replay of `check`), or with its built-in texts for no file. Each scene's texts are
// found where the picture shows them; a control's text counts as clipped when `check` would
// report it (checks/TextFit.h), a text of a window built in code where Qt cuts it off
// (TextPlaces.h). Clipped texts are outlined in red in the pictures.
TShotSet TakeShots(const TShotStage& stage, const TLanguageFileText* file);
