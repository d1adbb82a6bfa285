#pragma once

// Some of the store's tests include the shared printers by this name.
#include "support/QtPrinters.h"
