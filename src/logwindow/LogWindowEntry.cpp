// The log window's entry of a fill-up typed in.

#include "logwindow/FillUpEntryDialog.h"
#include "logwindow/LogWindow.h"

// The dialog writes the fill-up itself, so that whatever the log says keeps it open with
// what was typed; the window only shows the log as the dialog left it.
void TLogWindow::EnterFillUp() {
    TFillUpEntryDialog dialog(m_log, m_vehicle, this);
    if (RunFillUpEntry(dialog))
        AfterChange();
}
