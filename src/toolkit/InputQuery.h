#pragma once

#include <QString>

#include <functional>
#include <optional>

// Asking the user for one line of text. Like the message dialogs it goes through a
// replaceable presenter, so that tests answer it and never block on a modal window.

struct TInputRequest {
    QString Caption;
    QString Prompt;
    QString Value; // what the field holds at first
};

// The text the user confirmed, or nullopt when they cancelled.
using TInputPresenter = std::function<std::optional<QString>(const TInputRequest&)>;

// Replaces the presenter; an empty one restores the real modal dialog. Returns the previous.
TInputPresenter SetInputPresenter(TInputPresenter presenter);

// Shows the request (parented to the active window) and returns the confirmed text.
std::optional<QString> InputQuery(const TInputRequest& request);
