#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Stops the run with a message when a property the fuzz target checks does not hold;
// libFuzzer then saves the input that broke it.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// The input's bytes taken as UTF-16 code units, so every code unit can occur: NULs, lone
// surrogates, characters beyond Latin-1.
inline QString Utf16FromBytes(const unsigned char* bytes, std::size_t size) {
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.begin(), bytes, size / 2 * 2);
    return text;
}
