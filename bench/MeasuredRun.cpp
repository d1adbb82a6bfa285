/*
 * Runs a program through a separate launcher process and turns the one-line report it writes into
 * a TMeasuredEnd. The report travels over a pipe whose writing end becomes the launcher's
 * descriptor 3, which keeps it apart from the discarded standard output. RunMeasured reads the
 * pipe to its end first and reaps the launcher afterwards.
 */
#include "MeasuredRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace {

constexpr int kReport = 3; // the launcher's report descriptor

// Resolved from the running executable, so the working directory and PATH play no part.
std::string LauncherPath() {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path() / "bench_measured_run").string();
}

// A pipe whose ends are both above the report descriptor, so that making its writing end the
// child's descriptor 3 is a real copy, one that drops close-on-exec.
void OpenReportPipe(int (&ends)[2]) {
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("no pipe: ") + std::strerror(errno));
    for (int& end : ends) {
        // If pipe2 gives 3 and 4, the first end moves to 5, since 4 is still taken, and the second
        // to 6.
        const int moved = fcntl(end, F_DUPFD_CLOEXEC, kReport + 1);
        close(end);
        end = moved;
    }
}

pid_t SpawnLauncher(const std::string& launcher, const std::string& program,
                    const std::vector<std::string>& arguments, int reportEnd) {
    // posix_spawn takes non-const pointers but does not write to the strings, which outlive the
    // call. The program to run is the launcher's first argument.
    std::vector<char*> argv = {const_cast<char*>(launcher.c_str()),
                               const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, reportEnd, kReport);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, launcher.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + launcher + ": " + std::strerror(error));
    return pid;
}

std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[256];
    for (;;) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        // A read interrupted by a signal is retried; end of file or another error ends the text
        // with what has arrived so far.
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            return text;
    }
}

} // namespace

TMeasuredEnd RunMeasured(const std::string& program, const std::vector<std::string>& arguments) {
    const std::string launcher = LauncherPath();
    int ends[2];
    OpenReportPipe(ends);
    pid_t pid = -1;
    try {
        pid = SpawnLauncher(launcher, program, arguments, ends[1]);
    } catch (...) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    // The parent's writing end has to go before ReadAll, or the pipe would never reach its end and
    // the read would block forever.
    close(ends[1]);
    const std::string report = ReadAll(ends[0]);
    close(ends[0]);
    int status = 0;
    // Reaps the launcher so that no zombie is left. Its own status is not looked at; the report
    // decides.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    TMeasuredEnd end;
    long peakKilobytes = 0;
    // A report of "0 1.5 1.2 2048" gives exit code 0, 1.5 s of run time, 1.2 s of CPU time and
    // 2048 * 1024 = 2097152 bytes.
    if (std::sscanf(report.c_str(), "%d %lf %lf %ld", &end.ExitCode, &end.Seconds, &end.CpuSeconds,
                    &peakKilobytes) != 4)
        throw std::runtime_error(launcher + " reported nothing on running " + program);
    end.PeakResidentBytes = static_cast<double>(peakKilobytes) * 1024.0;
    return end;
}
