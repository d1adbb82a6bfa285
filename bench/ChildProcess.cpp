/*
 * Starts a program with posix_spawn, reads its memory and CPU figures from /proc by its pid, and
 * collects it with waitpid. Running polls without blocking, while Terminate, which the destructor
 * also calls, signals and then blocks. Both go through Reap, which sets m_ended once the child is
 * collected; after that neither signals nor waits again, because the kernel may reuse the pid.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

TChildProcess::TChildProcess(const std::string& program,
                             const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The pointers borrow the caller's strings, which outlive the spawn call.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // posix_spawn returns the error number itself, so the message is made from that and not from
    // errno.
    const int error = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
}

TChildProcess::~TChildProcess() {
    Terminate();
}

bool TChildProcess::Running() {
    if (!m_ended)
        Reap(WNOHANG);
    return !m_ended;
}

double TChildProcess::PeakResidentBytes() const {
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The kernel gives kB: "VmHWM: 2048 kB" yields 2048 * 1024 = 2097152 bytes, stod stopping
        // at the unit.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) * 1024.0;
    }
    return 0;
}

double TChildProcess::CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(m_pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The command name in parentheses may hold blanks; the fields counted from it on do not.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    // Skips fields 3 (state) to 13, which leaves user time (14) and system time (15) next.
    for (int skip = 3; skip < 14; ++skip)
        fields >> field;
    double userTicks = 0, systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void TChildProcess::Terminate() {
    if (m_ended)
        return;
    kill(m_pid, SIGTERM);
    Reap(0);
}

void TChildProcess::Reap(int options) {
    if (m_ended)
        return;
    int status = 0;
    pid_t reaped;
    do {
        reaped = waitpid(m_pid, &status, options);
    } while (reaped < 0 && errno == EINTR);
    // With WNOHANG, waitpid returns 0 for a child still running, so m_ended stays false.
    m_ended = reaped == m_pid;
}
