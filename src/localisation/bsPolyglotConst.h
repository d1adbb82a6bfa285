// Module bsPolyglotConst: the library's fixed texts.
#pragma once

#include <string_view>

// The fixed English texts of the localisation library. Unlike the run-time and toolkit
// messages they are not in the string table, so a language file cannot replace them.
namespace bsPolyglotConst {

// Shown when a language file store was changed but its file may not be written; "%s" is
// the file name as the store was given it.
inline constexpr std::u16string_view SFileIsReadOnly = u"File \"%s\" is read-only";

// Raised by the localisation components when the core is missing.
inline constexpr std::u16string_view SCorePolyglotNotAssigned = u"Core polyglot is not assigned.";
inline constexpr std::u16string_view SCoreMultiLangNotAssigned = u"Core multi lang is not assigned";

// Raised by a second creation of the localisation core while one exists.
inline constexpr std::u16string_view SCoreSingleInstance =
    u"Core Multi Lang is single instance class. Please use GetCorePolyglot class function to "
    u"obtain an instance.";

// Shown when language files that set the language or its folder lead back to a language
// they have already applied; the first "%s" is the files, the second the language that stays
// selected. Not translatable: it is about the very files a translation would come from.
inline constexpr std::u16string_view SLanguageFileLoop =
    u"The language files %s change the language or its folder in a loop, so the program "
    u"stopped following them. The language stays \"%s\". Remove the lines that set the "
    u"language or its folder from these files.";
inline constexpr std::u16string_view SLanguageFileLoopOne =
    u"The language file %s changes the language or its folder every time it is applied, so "
    u"the program stopped following it. The language stays \"%s\". Remove the lines that "
    u"set the language or its folder from this file.";

} // namespace bsPolyglotConst
