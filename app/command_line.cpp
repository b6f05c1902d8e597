/*
 * Turns the arguments into one decision for main: run, print help or version, or refuse. They are
 * read left to right, and the first that settles the matter returns at once, dropping any picture
 * already noted.
 */
#include "command_line.h"

CommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    CommandLine line;
    for (const std::string& arg : args)
    {
        if (arg == "--help" || arg == "-h")
            return {CommandLine::Action::Help, "", ""};
        if (arg == "--version")
            return {CommandLine::Action::Version, "", ""};
        // A lone "-" is too short to count as an option and is taken as the picture.
        if (arg.size() > 1 && arg[0] == '-')
            return {CommandLine::Action::Refuse, "", "unknown option '" + arg + "' (try --help)"};
        // "a.png --help" still gives help, but "a.png b.png --help" is refused at b.png.
        if (!line.picture.empty())
            return {CommandLine::Action::Refuse, "", "one picture at a time (try --help)"};
        line.picture = arg;
    }
    return line;
}

std::string ProgramUsage()
{
    return "Usage: dervanel [PICTURE]\n"
           "\n"
           "Shows how signed distance transforms spread distances over a grid, step\n"
           "by step. With PICTURE (BMP, PNG, JPEG, TIFF or PNM, the format read from\n"
           "the file), the program starts with it loaded as \"Load data\" would: one\n"
           "cell per pixel, its grey level the mean of red, green and blue.\n"
           "\n"
           "  --help, -h   print this help\n"
           "  --version    print the version\n"
           "\n"
           "See also dervanel-grid(1), the same engine without a window.\n";
}
