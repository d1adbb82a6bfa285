#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TForm;

// What `kdlc-lng shots` pictures belongs to the program: the tool knows its forms only through
// factories the program hands it, and the program's other windows and boxes (the log window,
// the message boxes) only through the stage the program sets up here. The tool then finds
// where each text shows, measures what is cut off and draws the pictures; the stage only
// shows things.

// One window or box, shown (on the offscreen screen) and laid out, ready to be pictured.
struct TShotScene {
    QString Name;  // the picture's file name without ".png": "calculator"
    QString Title; // what the index calls it: "Main window, page Calculator"
    // Pictured whole below a title bar that shows its window title.
    QWidget* Window = nullptr;
    // Set when Window is this form's own: the texts of its controls are found through the
    // keys that reach them, the rest (a text holder's) by their text.
    const TForm* Form = nullptr;
};

// What a stage hands each scene to: Take pictures it at once (the stage may change it
// afterwards); Missed says why a scene could not be shown.
struct TShotCamera {
    std::function<void(const TShotScene& scene)> Take;
    std::function<void(const QString& name, const QString& reason)> Missed;
};

// Where the scenes are set up, and in which language.
struct TShotSetting {
    QString Folder;   // a temporary folder holding nothing of the user's, for sample data
    QString Language; // the language's name, as its file is named ("French")
};

struct TShotStage {
    // A new main form with its built-in texts, whose settings file and fuel log lie in
    // `folder`.
    std::function<std::unique_ptr<TForm>(const QString& folder)> CreateMainForm;
    // Shows every scene in turn, each handed to the camera: the pages of `mainForm` (made by
    // CreateMainForm for the setting's folder and translated as the language file says, so its
    // text holders are the ones in force), then what opens from it. Errors it lets out end the
    // scenes; the pictures taken so far are kept.
    std::function<void(TForm& mainForm, const TShotSetting& setting, const TShotCamera& camera)>
        ShowScenes;
};

// The program's stage, set once at start by the program that has one; until then no
// pictures can be made.
void SetShotStage(TShotStage stage);
// The stage set, or nullptr.
const TShotStage* CurrentShotStage();
