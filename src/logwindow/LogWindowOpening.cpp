/*
 * Builds a log window from a request and hands it back with two callbacks, which hold it by
 * QPointer and so do nothing once it is deleted.
 */
#include "logwindow/LogWindowOpening.h"

#include "logwindow/LogWindow.h"

#include <QPointer>

TOpenedLogWindow OpenLogWindow(const TLogWindowRequest& request) {
    auto* window = new TLogWindow(*request.Log, request.Vehicle, request.Parent);
    window->OnLogChanged = request.OnLogChanged;
    window->OnClosed = request.KeepPlace;
    // Without a place the window stays where its constructor left it.
    if (request.Place)
        window->PlaceAt(*request.Place);
    // Harmless after the window has closed itself.
    const auto reload = [shown = QPointer(window)] {
        if (shown)
            shown->Reload();
    };
    const auto enter = [shown = QPointer(window)] {
        if (shown)
            shown->EnterFillUp();
    };
    return {.Window = window, .Reload = reload, .EnterFillUp = enter};
}
