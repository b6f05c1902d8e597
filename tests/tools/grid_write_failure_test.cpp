#include "file_replacement.h"
#include "run_process.h"
#include "common/file_contents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

// The tool's pictures and animations when the file cannot be written whole:
// under a file-size limit and on a full file system, in every format. The
// tool says so and fails, and the file that was at the path stays as it was,
// with nothing else left beside it.
namespace
{
namespace fs = std::filesystem;

const std::string Tool = DERVANEL_GRID_TOOL_PATH;
const std::string OldContents = "the picture that was here before\n";

struct WriteCase
{
    const char* name;
    const char* file;
    std::vector<std::string> options; // the file's option last, its path added
};

// Each writes several kilobytes: more than the 4 KiB either limit leaves.
const WriteCase Cases[] = {
    {"Png", "view.png", {"--size", "100", "--view", "300", "--render"}},
    {"Jpeg", "view.jpg", {"--size", "100", "--view", "300", "--render"}},
    {"JpegLongName", "view.jpeg", {"--size", "100", "--view", "300", "--render"}},
    {"WindowsBitmap", "view.bmp", {"--size", "100", "--view", "300", "--render"}},
    {"PixMap", "view.ppm", {"--size", "100", "--view", "300", "--render"}},
    {"PixMapPnm", "view.pnm", {"--size", "100", "--view", "300", "--render"}},
    {"Tiff", "view.tif", {"--size", "100", "--view", "300", "--render"}},
    {"TiffLongName", "view.tiff", {"--size", "100", "--view", "300", "--render"}},
    {"ErrorLayer", "error.png", {"--error", "--size", "100", "--view", "300", "--render"}},
    {"ExactMap", "exact.png", {"--exact", "--size", "100", "--view", "300", "--render"}},
    {"Animation", "demo.gif", {"--size", "20", "--view", "100", "--animate"}},
    {"ErrorAnimation", "error.gif", {"--error", "--size", "20", "--view", "100", "--animate"}},
};

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GridWriteFailureTest : public ::testing::TestWithParam<WriteCase>
{
protected:
    void SetUp() override
    {
        m_folder = fs::path(::testing::TempDir()) / ("grid_write_failure_" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "pictures");
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path Pictures() const { return m_folder / "pictures"; }
    std::vector<std::string> ToolArgs(const WriteCase& c) const
    {
        std::vector<std::string> args = c.options;
        args.push_back((Pictures() / c.file).string());
        return args;
    }

    // The tool's message for a write that failed for `error`.
    static void ExpectReported(const ProcessResult& result, const WriteCase& c, int error)
    {
        EXPECT_EQ(result.exitStatus, 1) << result.err;
        const std::string option = c.options.back();
        const std::string what = option == "--animate" ? "the animation" : "the picture";
        EXPECT_EQ(result.err.rfind("dervanel-grid: " + option + " ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.file), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(": cannot write " + what + ": " + WriteFailureText(error) + "\n"), std::string::npos)
            << result.err;
    }

    fs::path m_folder;
};

TEST_P(GridWriteFailureTest, FileSizeLimitLeavesTheOldFile)
{
    const WriteCase c = GetParam();
    std::ofstream(Pictures() / c.file, std::ios::binary) << OldContents;
    // As `ulimit -f 4` in a shell that ignores the signal of passing it.
    std::vector<std::string> args = {"-c", "trap '' XFSZ; ulimit -f 4 && exec \"$@\"", "limited", Tool};
    const std::vector<std::string> toolArgs = ToolArgs(c);
    args.insert(args.end(), toolArgs.begin(), toolArgs.end());
    const ProcessResult result = RunProcess("/bin/bash", args);

    ExpectReported(result, c, EFBIG);
    EXPECT_EQ(FileContents(Pictures() / c.file), OldContents);
    EXPECT_EQ(Names(Pictures()), std::vector<std::string>{c.file}) << "a temporary file was left";
}

// A tmpfs of two pages, mounted in a mount namespace of the test's own, so
// nothing outside sees it: the old file takes one, the new one needs more.
// Skipped where the test may not make one (without root).
TEST_P(GridWriteFailureTest, FullFileSystemLeavesTheOldFile)
{
    if (RunProcess("/usr/bin/unshare", {"--mount", "--propagation", "private", "/bin/true"}).exitStatus != 0)
        GTEST_SKIP() << "no mount namespace can be made here";
    const WriteCase c = GetParam();
    const fs::path folder = Pictures();
    // The folder's names and the file are copied out before the namespace ends.
    const std::string script = "folder=$1; name=$2; shift 2\n"
                               "mount -t tmpfs -o size=8k tmpfs \"$folder\" || exit 77\n"
                               "printf %s \"$OLD\" > \"$folder/$name\" || exit 77\n"
                               "\"$@\"; status=$?\n"
                               "ls -A \"$folder\" > \"$folder.names\"; cp \"$folder/$name\" \"$folder.kept\"\n"
                               "exit $status\n";
    std::vector<std::string> args = {"OLD=" + OldContents, "/usr/bin/unshare", "--mount", "--propagation", "private",
                                     "/bin/bash", "-c", script, "full", folder.string(), c.file, Tool};
    const std::vector<std::string> toolArgs = ToolArgs(c);
    args.insert(args.end(), toolArgs.begin(), toolArgs.end());
    const ProcessResult result = RunProcess("/usr/bin/env", args);
    if (result.exitStatus == 77)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << result.err;

    ExpectReported(result, c, ENOSPC);
    EXPECT_EQ(FileContents(folder.string() + ".kept"), OldContents);
    EXPECT_EQ(FileContents(folder.string() + ".names"), std::string(c.file) + "\n") << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(Formats, GridWriteFailureTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<WriteCase>& p) { return std::string(p.param.name); });
} // namespace
