#include "file_replacement.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A link is followed to the file it names, so the file is replaced and the
// link stays; a link to nothing yet is replaced itself.
std::string ResolvedTarget(const std::string& target)
{
    struct stat link;
    if (lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return target;
    char resolved[PATH_MAX];
    return realpath(target.c_str(), resolved) ? std::string(resolved) : target;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return "";
    return path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A hidden name beside the target that no other writer is using.
std::string TemporaryName(const std::string& target, unsigned attempt)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const unsigned long mixed = static_cast<unsigned long>(now.tv_nsec) ^ (static_cast<unsigned long>(getpid()) << 20) ^
                                (attempt * 2654435761u);
    static const char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string tag;
    for (unsigned long rest = mixed; tag.size() < 6; rest /= 36)
        tag += Digits[rest % 36];
    // Cut short, so a target whose name is near the longest allowed still gets one.
    return FolderOf(target) + "." + NameOf(target).substr(0, 200) + "." + tag + ".part";
}
} // namespace

std::string WriteFailureText(int error)
{
    switch (error)
    {
    case ENOSPC: return "the file system is full";
    case EDQUOT: return "the disk quota is used up";
    case EFBIG: return "the file would pass the largest size this process may write";
    case EROFS: return "the file system is read-only";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOENT: return "the folder does not exist";
    case ENOTDIR: return "a part of the path is not a folder";
    case EISDIR: return "it is a folder";
    case ENAMETOOLONG: return "the name is too long";
    case EIO: return "an input or output error";
    default: break;
    }
    std::string text = std::strerror(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

FileReplacement::FileReplacement(const std::string& target) : m_target(ResolvedTarget(target)) {}

FileReplacement::~FileReplacement()
{
    if (!m_committed)
        Abandon();
}

void FileReplacement::Fail(int error)
{
    if (m_reason.empty())
        m_reason = WriteFailureText(error);
}

bool FileReplacement::Open()
{
    struct stat existing;
    const bool exists = stat(m_target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
    {
        Fail(EISDIR);
        return false;
    }
    if (exists && !S_ISREG(existing.st_mode))
    {
        m_inPlace = true;
        m_working = m_target;
        m_fd = open(m_target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (m_fd < 0)
            Fail(errno);
        return m_fd >= 0;
    }
    // A file its owner made read-only is not replaced behind its back, as
    // writing it in place would not be.
    if (exists && access(m_target.c_str(), W_OK) != 0)
    {
        Fail(errno);
        return false;
    }
    for (unsigned attempt = 0; attempt < 100; ++attempt)
    {
        const std::string name = TemporaryName(m_target, attempt);
        // 0666 less the umask, as any new file.
        m_fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0)
        {
            m_working = name;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    Fail(errno);
    return false;
}

bool FileReplacement::Write(const void* bytes, std::size_t size)
{
    if (Failed() || m_fd < 0)
        return false;
    const char* next = static_cast<const char*>(bytes);
    while (size > 0)
    {
        const ssize_t written = write(m_fd, next, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            // A write that stops short at a size limit reports no error of its own.
            Fail(written < 0 ? errno : ENOSPC);
            return false;
        }
        next += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

long long FileReplacement::Seek(long long offset, int whence)
{
    if (Failed() || m_fd < 0)
        return -1;
    const off_t at = lseek(m_fd, static_cast<off_t>(offset), whence);
    if (at < 0)
        Fail(errno);
    return at;
}

bool FileReplacement::Commit()
{
    if (m_fd < 0)
        return false;
    // A plain file must reach the disk before it takes the target's place;
    // a terminal or a pipe cannot be synchronised, and needs not be.
    if (!Failed() && !m_inPlace && fsync(m_fd) != 0)
        Fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    // Some file systems report a failed write only when the file is closed.
    if (close(fd) != 0 && !Failed())
        Fail(errno);
    if (!Failed() && !m_inPlace && rename(m_working.c_str(), m_target.c_str()) != 0)
        Fail(errno);
    if (Failed())
    {
        Abandon();
        return false;
    }
    m_committed = true;
    if (!m_inPlace)
    {
        // The rename itself reaches the disk with the folder; the new file is
        // already in place, so a failure here changes nothing of the outcome.
        const std::string folder = FolderOf(m_target);
        const int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0)
        {
            fsync(dir);
            close(dir);
        }
    }
    return true;
}

void FileReplacement::Abandon()
{
    if (m_fd >= 0)
    {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_inPlace && !m_working.empty())
        unlink(m_working.c_str());
    m_working.clear();
}
