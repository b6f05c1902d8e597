#include "command_line.h"
#include "my_app.h"

#include <cstdio>

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv)
{
    // Help, version and mistakes are answered before any window opens.
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action)
    {
    case CommandLine::Action::Help: std::fputs(ProgramUsage().c_str(), stdout); return 0;
    case CommandLine::Action::Version: std::fputs(ProgramVersion().c_str(), stdout); return 0;
    case CommandLine::Action::Refuse: std::fprintf(stderr, "dervanel: %s\n", line.problem.c_str()); return 2;
    case CommandLine::Action::Run: break;
    }
    SetStartupPicture(line.picture);
    // Must happen before the toolkit opens its display.
    PreferX11Backend();
    // The toolkit sees only the program's name: the picture is ours.
    int toolkitArgc = 1;
    return wxEntry(toolkitArgc, argv);
}
