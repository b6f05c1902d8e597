#pragma once

// Other programs run by the tests, the built ones included: run to their end
// with everything they write kept, or started and left running, and a wait
// for what they do, polled without any toolkit.

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

// What a finished child process left behind.
struct ProcessResult
{
    int exitStatus = -1; // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs `program` with `args`, its standard output and error captured in full.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);

// A program started with `args` and left running, its standard error kept in a
// file; killed when this goes, if it has not ended by then.
class ChildProcess
{
public:
    explicit ChildProcess(const std::string& program, const std::vector<std::string>& args = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    // True once the program has ended within `timeoutMs`; its exit status
    // (-1 when it did not exit normally) in `status`.
    bool Ended(int timeoutMs, int& status);
    // What it has written to its standard error so far.
    std::string Errors() const;

private:
    std::string m_errPath;
    pid_t m_pid = -1;
    bool m_exited = false;
    int m_status = -1;
};

// Checks `done` every few milliseconds until it holds or `timeoutMs` passes;
// returns `done()`.
bool PollUntil(const std::function<bool()>& done, int timeoutMs);
