// The program's own start-up, ended at its first paint: paint_bench starts
// it as a process and reads from its output the moment the view was first
// drawn, on the clock both processes share. Not a test.

#include "my_app.h"
#include "my_gl_canvas.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{
class StartupProbeApp : public MyApp
{
public:
    bool OnInit() override
    {
        MyApp::OnInit();
        // The first paint initialises the view; it has run to its end when
        // the toolkit hands control back here.
        while (theCanvas == nullptr || !theCanvas->IsInitialised())
        {
            Yield(true);
            wxMilliSleep(1);
        }
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        // Nothing after the first paint is timed: the probe leaves at once.
        std::_Exit(0);
    }
};
} // namespace

wxIMPLEMENT_APP_NO_MAIN(StartupProbeApp);

int main(int argc, char** argv)
{
    PreferX11Backend();
    return wxEntry(argc, argv);
}
