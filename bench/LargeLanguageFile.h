#pragma once

// Very large language files for whole-process benchmarks: the installed English texts, so the
// window looks as usual, with generated lines added until the file reaches a size.

#include <filesystem>

enum class TLargeContent {
    // Sections of ordinary entries after the real ones, as for forms the program lacks.
    OrdinaryEntries,
    // Entries at the top of the ResourceStrings section, before the real ones, so every
    // lookup of a real string passes all of them.
    ResourceStrings,
};

// Writes `out` from `englishFile` plus generated lines, about `megabytes` MB in all. The
// comment lines of the English file are left out: GKeyFile, which reads the same file,
// takes only "#" as a comment.
void WriteLargeLanguageFile(const std::filesystem::path& englishFile,
                            const std::filesystem::path& out, TLargeContent content, int megabytes);
