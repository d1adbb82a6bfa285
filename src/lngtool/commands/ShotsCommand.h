#pragma once

#include <QStringList>

struct TToolContext;

// kdlc-lng shots FILE.lng -o DIR: every window and box of the program in the language of
// FILE.lng, drawn offscreen at the fixed layout, into DIR/<picture>.png, and DIR/index.html,
// which shows each picture with the texts of the file it shows (shots/ShotIndex.h). DIR is made
// when missing; pictures and page of an earlier run are replaced. Exit codes as the other
// commands: 0 done, 1 a window that could not be shown or a file that could not be written,
// 2 bad usage or a language file that cannot be read.
int RunShots(const QStringList& arguments, const TToolContext& context);
