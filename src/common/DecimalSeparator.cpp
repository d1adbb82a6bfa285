/*
 * Holds the separator in one relaxed atomic: a read never tears, but orders no other memory.
 */
#include "common/DecimalSeparator.h"

#include <atomic>

namespace {
std::atomic<char16_t> g_separator{u'.'};
}

char16_t DecimalSeparator() {
    return g_separator.load(std::memory_order_relaxed);
}

void SetDecimalSeparator(char16_t separator) {
    g_separator.store(separator, std::memory_order_relaxed);
}
