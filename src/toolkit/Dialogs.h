#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QMessageBox;

// Message dialogs. Every dialog of the program goes through one replaceable presenter, so
// that tests capture what the user would see and no test ever blocks on a modal window.

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum class TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};

struct TDialogRequest {
    QString Caption;
    QString Text;
    TMsgDlgType Type = TMsgDlgType::mtInformation;
    std::vector<TMsgDlgBtn> Buttons;
    // The button captions as shown, loaded from the string table ("OK", "&Yes", ...).
    std::vector<QString> ButtonCaptions;
};

// Shows the request and returns the button the user pressed.
using TDialogPresenter = std::function<TMsgDlgBtn(const TDialogRequest&)>;

// Replaces the presenter; an empty one restores the real modal dialog. Returns the previous.
TDialogPresenter SetDialogPresenter(TDialogPresenter presenter);

// Fills in the button captions and hands the request to the presenter.
TMsgDlgBtn ShowDialog(TDialogRequest request);

// A dialog whose caption is the string-table text of its type ("Warning", "Error",
// "Information", "Confirm"; the application title for mtCustom).
TMsgDlgBtn MessageDlg(const QString& text, TMsgDlgType type, std::vector<TMsgDlgBtn> buttons);

// A dialog with a caption of the caller's choosing.
TMsgDlgBtn ShowMessageBox(const QString& text, const QString& caption, TMsgDlgType type,
                          std::vector<TMsgDlgBtn> buttons);

// The text as the real dialog shows it, so that the box stays within the screen: a text
// longer than kMaxShownCharacters keeps its beginning and its end with an ellipsis between
// them, and a run of more than kUnbrokenRun characters without a blank may break after every
// kUnbrokenRun of them (a zero-width space), which lets the box wrap it instead of growing to
// its width.
inline constexpr qsizetype kMaxShownCharacters = 1500;
inline constexpr qsizetype kUnbrokenRun = 40;
QString ShownDialogText(const QString& text);

// The real dialog for a request with its captions filled in, not yet shown. Esc and the
// box's close button answer Cancel, else No, else the only button; a box with none of these
// must be answered with a button.
std::unique_ptr<QMessageBox> CreateMessageBox(const TDialogRequest& request);
