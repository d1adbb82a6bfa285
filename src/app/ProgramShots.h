#pragma once

#include "lngtool/shots/ShotStage.h"

// The program's side of `kdlc-lng shots`: the main window's four pages (the calculator with a
// calculated tankful, the log with a few sample fill-ups), the log window, a CSV import's
// preview and result, and the questions and error boxes the program asks and shows, all of them in
// the language of the form handed. Everything lies in the temporary folder of the setting:
// no file of the user's is read or written. Sets the log window linked into the tool as the
// window's factory, in place of the module.
TShotStage ProgramShotStage();
