// Replays inputs through a fuzz target built as the program is built
// (optimised, without sanitizers or coverage), and times each by the CPU time
// it takes: an input that keeps the program busy for more than a second is a
// fault a user feels, which the fuzzer's own timeout, in wall time and under
// the sanitizers' slowness, can neither see nor judge fairly.
//
// Usage: TARGET_timing [--limit SECONDS] FILE_OR_FOLDER...
// Prints each input over the limit and the slowest input; exits 1 when any
// input is over the limit, 2 on a usage or file error.
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Only some targets start anything before their first input.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace
{
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The files named, and the files in the folders named, in a stable order.
std::vector<std::filesystem::path> InputsOf(const std::vector<std::string>& names)
{
    std::vector<std::filesystem::path> inputs;
    for (const std::string& name : names)
    {
        if (!std::filesystem::is_directory(name))
        {
            inputs.emplace_back(name);
            continue;
        }
        std::vector<std::filesystem::path> folder;
        for (const auto& entry : std::filesystem::directory_iterator(name))
            if (entry.is_regular_file())
                folder.push_back(entry.path());
        std::sort(folder.begin(), folder.end());
        inputs.insert(inputs.end(), folder.begin(), folder.end());
    }
    return inputs;
}
} // namespace

int main(int argc, char** argv)
{
    double limit = 1.0;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--limit" && i + 1 < argc)
            limit = std::atof(argv[++i]);
        else
            names.push_back(argument);
    }
    if (names.empty() || !(limit > 0))
    {
        std::fprintf(stderr, "usage: %s [--limit SECONDS] FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    int slow = 0;
    double slowest = 0;
    std::string slowestName = "(none)";
    const std::vector<std::filesystem::path> inputs = InputsOf(names);
    for (const auto& input : inputs)
    {
        std::ifstream file(input, std::ios::binary);
        if (!file)
        {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 2;
        }
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const double start = CpuSeconds();
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        const double took = CpuSeconds() - start;
        if (took > limit)
        {
            std::printf("slow input: %s: %.2f s of CPU\n", input.c_str(), took);
            ++slow;
        }
        if (took >= slowest)
        {
            slowest = took;
            slowestName = input.string();
        }
    }
    std::printf("%zu inputs timed, %d over %.2f s; slowest %.3f s: %s\n", inputs.size(), slow, limit, slowest,
                slowestName.c_str());
    return slow > 0 ? 1 : 0;
}
