#pragma once

#include "calculator/logwindowhost/LogWindowLoader.h"

// The log window's factory, as the Log page asks for it: a TLogWindow of the request's log and
// vehicle. The module hands it to the program; a test or program linking this layer sets it
// with SetLogWindowFactory.
TOpenedLogWindow OpenLogWindow(const TLogWindowRequest& request);
