#pragma once

#include <cstddef>
#include <string>

// Writes a file so that a failed write never leaves half a file behind nor
// destroys the one that was there: the bytes go to a new file in the same
// folder, which is flushed to the disk and checked, closing included, and only
// then renamed over the target. Any failure removes the new file and leaves the
// target as it was. The new file gets the permissions any new file would (0666
// less the umask); a file that may not be written is refused, not replaced.
// A target that exists and is no plain file (a terminal, a pipe, /dev/null) is
// written in place, as there is nothing there to keep.
// Plain POSIX, no toolkit: the tool's pictures and animations and the window's
// "Save view" all write through it.
class FileReplacement
{
public:
    explicit FileReplacement(const std::string& target);
    // Removes the temporary file unless Commit succeeded.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the temporary file; false, with Reason() set, when it cannot.
    bool Open();
    // Writes all the bytes at the current position. The first failure is kept:
    // every later write, seek and the commit then fail too.
    bool Write(const void* bytes, std::size_t size);
    // lseek's moves, for writers that go back to fill in a header; -1 on failure.
    long long Seek(long long offset, int whence);
    // Flushes to the disk, closes and renames over the target. False, with the
    // target as it was and the temporary file gone, on any failure so far.
    bool Commit();
    // Ends the write without touching the target: the temporary file is removed.
    void Abandon();

    bool Failed() const { return !m_reason.empty(); }
    // Why the write failed, worded to follow "cannot write the picture: ".
    const std::string& Reason() const { return m_reason; }
    // The file being written until the commit (the target itself when written in place).
    const std::string& WorkingPath() const { return m_working; }

private:
    void Fail(int error);

    std::string m_target;
    std::string m_working;
    std::string m_reason;
    int m_fd = -1;
    bool m_inPlace = false;
    bool m_committed = false;
};

// The words for a failed file operation's errno, as FileReplacement reports it.
std::string WriteFailureText(int error);
