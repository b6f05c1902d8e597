#include "grey_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace
{
// 4096 x 4096 values of up to 11 characters each, with room to spare; it stops
// a device such as /dev/zero from being read without end.
constexpr size_t MaxFileBytes = size_t{256} << 20;

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
} // namespace

bool ReadGreyFile(const std::string& path, std::string& text, std::string& error)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
    {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    std::string contents;
    char buffer[1 << 16];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
    {
        if (contents.size() + got > MaxFileBytes)
        {
            error = "the file is larger than 256 MiB";
            return false;
        }
        contents.append(buffer, got);
    }
    if (std::ferror(file.get()))
    {
        error = std::string("cannot read: ") + std::strerror(errno);
        return false;
    }
    text = std::move(contents);
    return true;
}
