// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#pragma once

#include "runtime/LoadResString.h"

#include <string>

// The resource-string loader that the core's hook puts in force: a load is answered from the
// "ResourceStrings" section of the current language file when a key matches, and from the
// string table otherwise.
//  - a null record gives the empty text;
//  - an identifier of 65536 or more is the address of a text, returned as it stands;
//  - otherwise the core's FindResourceString (a malformed value gives the empty text), else
//    the string-table entry (cut to 1023 characters; empty when the table lacks it). With no
//    core the string table answers.
// Safe on any thread; re-entrant on a thread that already holds the core's DataLock.
std::u16string TranslatedLoadResString(const TResStringRec* rec);
