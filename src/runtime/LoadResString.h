#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// Loading of resource strings, with one switchable redirection.
//
// Every text of ResStrings.h is loaded through LoadResString. The load itself goes through
// a process-wide slot that holds the loader in force; the localisation library switches
// that slot between the built-in loader and one that consults the current language file.
// Switching is an atomic store, so a load on any thread sees either loader, never a torn one.

// A resource-string reference. An identifier below 65536 names an entry of the string
// table; a value of 65536 or more is the address of a NUL-terminated UTF-16 text, which is
// returned as it stands.
struct TResStringRec {
    std::uintptr_t Identifier;
};

using TLoadResStringFunc = std::u16string (*)(const TResStringRec*);

// The slot that LoadResString calls through. Starts as DefaultLoadResString.
std::atomic<TLoadResStringFunc>& LoadResStringSlot();

// Loads a resource string through the slot. A null record gives the empty text.
std::u16string LoadResString(const TResStringRec* rec);
std::u16string LoadResString(std::int32_t identifier);

// The built-in loader: the text at the record's address, or the string-table entry.
std::u16string DefaultLoadResString(const TResStringRec* rec);

// The text at an address held in a record whose identifier is 65536 or more.
std::u16string ResStringAtAddress(const TResStringRec& rec);

// The string-table text of `identifier`, cut to its first 1023 characters; the empty text
// for an identifier the table lacks.
std::u16string LoadStringTableText(std::int32_t identifier);

inline constexpr std::uintptr_t MaxStringTableIdentifier = 65535;
inline constexpr std::size_t MaxStringTableTextLength = 1023;
