/*
 * Runs helper programs with posix_spawn and hands their output back to the tests through temporary
 * files. RunProcess starts a child, blocks until it ends, and only then reads and deletes both
 * files; ChildProcess leaves its child running while a test polls for its end or reads its errors
 * so far. Both take file names from OutputPath, start through Spawn and turn the raw wait status
 * into an exit code with ExitStatus.
 */
#include "run_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace
{
// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A file name of its own for each output of each child this process starts.
std::string OutputPath(const std::string& what)
{
    static int count = 0;
    return ::testing::TempDir() + "dervanel_process_" + std::to_string(getpid()) + "_" + std::to_string(++count) +
           "." + what;
}

// Starts `program`, its standard output (when `outPath` is not empty) and
// error going to files; the child's id, or -1 when it cannot start.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& outPath,
            const std::string& errPath)
{
    // Files rather than pipes: the child may write megabytes before anyone reads.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!outPath.empty())
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    // The path is used as given, with no search of PATH, and a failure comes back as a nonzero
    // error number.
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

int ExitStatus(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }
} // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args)
{
    const std::string outPath = OutputPath("out");
    const std::string errPath = OutputPath("err");
    ProcessResult result;
    const pid_t child = Spawn(program, args, outPath, errPath);
    if (child < 0)
    {
        ADD_FAILURE() << "cannot start " << program;
        return result;
    }
    int status = 0;
    waitpid(child, &status, 0);
    result.exitStatus = ExitStatus(status);
    result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return result;
}

// m_errPath must stay declared before m_pid: members are initialised in declaration order, and
// Spawn needs the finished path.
ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args)
    : m_errPath(OutputPath("err")), m_pid(Spawn(program, args, std::string(), m_errPath))
{
}

ChildProcess::~ChildProcess()
{
    // After Ended has reaped the child its id may belong to another process, so only an unreaped
    // child is killed; the wait then keeps it from staying a zombie.
    if (m_pid > 0 && !m_exited)
    {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    unlink(m_errPath.c_str());
}

// A child can be reaped only once, so the first success stores its status and later calls answer
// from m_status. A child that never started uses up the whole timeout and gives false with -1.
bool ChildProcess::Ended(int timeoutMs, int& status)
{
    const bool ended = PollUntil(
        [&] {
            int raw = 0;
            if (!m_exited && m_pid > 0 && waitpid(m_pid, &raw, WNOHANG) == m_pid)
            {
                m_exited = true;
                m_status = ExitStatus(raw);
            }
            return m_exited;
        },
        timeoutMs);
    status = m_status;
    return ended;
}

std::string ChildProcess::Errors() const { return ReadAll(m_errPath); }

bool PollUntil(const std::function<bool()>& done, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done())
    {
        // The condition may have come true during the last sleep, so it is checked once more after
        // the deadline.
        if (Clock::now() > end)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
