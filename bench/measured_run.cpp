// Runs one program to its end as a fresh process and reports what it cost, for the
// benchmarks that start programs from a process of their own.
//
// The kernel carries the peak memory of the process a program replaces into the program's
// own: a child of posix_spawn (a vfork) replaces the benchmark itself, and a forked child a
// copy of it, so either would report the benchmark's memory as the program's. This launcher
// is small and linked statically: the program forked from it starts from a peak of a few
// hundred kilobytes, below any program's own, and its ru_maxrss, as wait4 gives it, is the
// program's alone.
//
//   bench_measured_run PROGRAM [ARGUMENT...]
//
// Descriptor 3 receives one line: the program's exit code (-1 when a signal ended it), its
// wall time from fork to end and its CPU time in seconds, and its peak resident memory in
// kilobytes. The program's own standard descriptors are this one's; descriptor 3 it does not
// get.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

constexpr int kReport = 3;

double Seconds(const timespec& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || fcntl(kReport, F_SETFD, FD_CLOEXEC) != 0) {
        std::fprintf(stderr,
                     "usage: %s PROGRAM [ARGUMENT...], descriptor 3 open for the "
                     "report\n",
                     argv[0]);
        return 2;
    }
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("wait4");
            return 1;
        }
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    dprintf(kReport, "%d %.9f %.6f %ld\n", exitCode, Seconds(end) - Seconds(start),
            Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss);
    return 0;
}
