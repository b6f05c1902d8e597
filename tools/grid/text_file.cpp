/*
 * Writes text files by way of a temporary neighbour and builds the path names this needs.
 * WriteTextFile gets a name from PathBeside, fills and syncs that file, then renames it over the
 * target, which stays untouched until that last step.
 */
#include "text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // "a/b.txt" gives "a", but "/b.txt" has to give "/", where cutting at the slash would leave an
    // empty string.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string PathBeside(const std::string& path, const std::string& suffix)
{
    static int count = 0;
    // The process id keeps two running tools apart, the counter two calls within one.
    return path + "." + suffix + "-" + std::to_string(getpid()) + "-" + std::to_string(++count);
}

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error)
{
    const std::string temporary = PathBeside(path, "part");
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
    {
        error = std::string("cannot create the file: ") + std::strerror(errno);
        return false;
    }
    const auto fail = [&](const char* what, int code) {
        close(fd);
        unlink(temporary.c_str());
        error = std::string(what) + std::strerror(code);
        return false;
    };
    size_t written = 0;
    while (written < text.size())
    {
        // write may take only part of the text, so each round goes on from `written`.
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail("cannot write the file: ", n < 0 ? errno : ENOSPC);
        written += static_cast<size_t>(n);
    }
    if (fsync(fd) != 0)
        return fail("cannot write the file: ", errno);
    if (close(fd) != 0)
    {
        const int code = errno;
        unlink(temporary.c_str());
        error = std::string("cannot write the file: ") + std::strerror(code);
        return false;
    }
    if (rename(temporary.c_str(), path.c_str()) != 0)
    {
        const int code = errno;
        unlink(temporary.c_str());
        error = std::string("cannot replace the file: ") + std::strerror(code);
        return false;
    }
    return true;
}
