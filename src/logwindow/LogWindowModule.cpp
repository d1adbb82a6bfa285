// The one entry of the log window's module, which the program resolves by name after loading
// it (LogWindowLoader.h).

#include "logwindow/LogWindowOpening.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT TLogWindowFactory kdlc_log_window_factory() {
    return &OpenLogWindow;
}
