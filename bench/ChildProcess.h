#pragma once

// A program started by a whole-process benchmark, from a fresh process as a user starts it.

#include <sys/types.h>

#include <string>
#include <vector>

class TChildProcess {
public:
    // Starts `program` with `arguments`, its output thrown away (its errors still shown).
    // Throws std::runtime_error when it cannot be started.
    TChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    // Ends the process when it still runs, so no benchmark leaves one behind.
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    pid_t Pid() const { return m_pid; }
    // False once the process has ended.
    bool Running();
    // The most memory the process has held resident so far (the kernel's VmHWM), in bytes;
    // 0 once it has ended.
    double PeakResidentBytes() const;
    // The CPU time the process has used so far, user and system, to the kernel's clock tick.
    double CpuSeconds() const;

    // Ends the process (SIGTERM) and waits for it. A program that ends by itself is run
    // through MeasuredRun.h instead: what wait4 reports of a child started here holds the
    // benchmark's own peak memory.
    void Terminate();

private:
    void Reap(int options);

    pid_t m_pid = -1;
    bool m_ended = false;
};
