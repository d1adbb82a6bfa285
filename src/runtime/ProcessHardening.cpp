/*
 * Changes process-wide state that child processes inherit too: one environment variable and two
 * ignored signals.
 */
#include "runtime/ProcessHardening.h"

#include <csignal>
#include <cstdlib>

void HardenProcess() {
    ::setenv("QT_ENABLE_REGEXP_JIT", "0", 1);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}
