#include "run_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The program's answers that need no window: run where there is no display
// at all, so a window that tried to open would fail the run.
namespace
{
const std::string Program = DERVANEL_PROGRAM_PATH;

struct ArgumentCase
{
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string outStart; // what standard output begins with
    std::string err;      // all of standard error
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class ProgramArgumentsTest : public ::testing::TestWithParam<ArgumentCase>
{
};

TEST_P(ProgramArgumentsTest, AnswersWithoutAWindow)
{
    const ArgumentCase& c = GetParam();
    std::vector<std::string> args{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", Program};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProcessResult run = RunProcess("/usr/bin/env", args);
    EXPECT_EQ(run.exitStatus, c.status) << run.err;
    EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << run.out;
    EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ProgramArgumentsTest,
    ::testing::Values(
        ArgumentCase{"Help", {"--help"}, 0, "Usage: dervanel [PICTURE]\n", ""},
        ArgumentCase{"ShortHelpAfterPicture", {"picture.png", "-h"}, 0, "Usage: dervanel [PICTURE]\n", ""},
        ArgumentCase{"Version", {"--version"}, 0, "Dervanel 1.0.0\n", ""},
        ArgumentCase{"UnknownOption", {"--colour"}, 2, "", "dervanel: unknown option '--colour' (try --help)\n"},
        ArgumentCase{"TwoPictures", {"a.png", "b.png"}, 2, "", "dervanel: one picture at a time (try --help)\n"}),
    [](const ::testing::TestParamInfo<ArgumentCase>& p) { return std::string(p.param.name); });
} // namespace
