// Times what a user feels in the real window: start-up, paints at several grid sizes,
// a size-slider event, the animated demo's step rate, and the memory of a big
// picture. It needs a display (scripts/bench.sh gives it a virtual one); it is
// not a test.

#include "choices.h"
#include "control_events.h"
#include "demo_state.h"
#include "main_loop.h"
#include "my_app.h"
#include "my_frame.h"
#include "my_gl_canvas.h"
#include "status_line.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/slider.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace
{
class BenchApp : public wxApp
{
public:
    bool OnInit() override
    {
        delete wxLog::SetActiveTarget(new wxLogStderr);
        return true;
    }
};

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Figures
{
    double median, min, max;
};

Figures Summary(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), times.back()};
}

template <typename Action>
Figures Time(int runs, Action action)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = Clock::now();
        action();
        times.push_back(Milliseconds(Clock::now() - start));
    }
    return Summary(times);
}

void Paint()
{
    theCanvas->Refresh(false);
    theCanvas->Update();
}

void PrintRow(const char* what, const Figures& f)
{
    std::printf("%-44s %9.2f %9.2f %9.2f\n", what, f.median, f.min, f.max);
}

long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

bool ChooseBigPicture(wxWindow*, bool, FileChoice& choice)
{
    choice.path = "/tmp/dervanel-bench-4000x3000.png";
    choice.filterIndex = 1;
    return true;
}

// The program's start-up to its first paint, as a process of its own started
// afresh: startup_probe, next to this benchmark, prints the moment it painted.
// -1 if it could not be run.
double StartupMilliseconds(const std::string& probe)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* const args[] = {const_cast<char*>(probe.c_str()), nullptr};
    pid_t child = 0;
    const auto start = Clock::now();
    const int failed = posix_spawn(&child, probe.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; !failed && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    if (failed || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        text.empty())
        return -1;
    const Clock::time_point painted{std::chrono::nanoseconds(std::stoll(text))};
    return Milliseconds(painted - start);
}

void StartupFigures(int runs)
{
    const std::string probe = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "startup_probe").string();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
    {
        times.push_back(StartupMilliseconds(probe));
        if (times.back() < 0)
        {
            std::printf("%-44s (%s did not run)\n", "start-up to first paint", probe.c_str());
            return;
        }
    }
    PrintRow("start-up to first paint", Summary(times));
}

// One key step of the threshold slider, back and forth, in "Complete
// transform" mode, for each transform: from the events to the paint done.
void ThresholdStepFigures(const char* grid, int runs)
{
    wxSlider* slider = theFrame->m_thresholdSlider;
    const int low = std::max(slider->GetMin(), std::min(slider->GetValue(), slider->GetMax() - 1));
    for (int type = 0; type < TransformCount; ++type)
    {
        SelectChoice(theFrame->m_transformChoice, type);
        int toggle = 0;
        const Figures f = Time(runs, [&] { SendSliderKey(slider, low + (++toggle % 2)); });
        PrintRow((std::string(grid) + ", threshold key, " + Transforms[type].keyword).c_str(), f);
    }
    SelectChoice(theFrame->m_transformChoice, ChamferTransform);
}

// Ratios of two figures of one run, which hold while the machine's speed
// drifts; with --check the benchmark fails when one goes past its bound.
struct RatioCheck
{
    const char* what;
    double bound;
};
constexpr RatioCheck RasterAgainstSquares{"400x400 paint, cell raster / one square per cell", 0.25};
constexpr RatioCheck LoadAgainstDecoding{"load 4000x3000 PNG / decoding alone", 1.6};

bool ratiosHold = true;

void CheckRatio(const RatioCheck& check, double ratio)
{
    const bool holds = ratio <= check.bound;
    ratiosHold = ratiosHold && holds;
    std::printf("check %-50s %6.2f, bound %.2f: %s\n", check.what, ratio, check.bound, holds ? "ok" : "PAST ITS BOUND");
}

// The plain drawing of one square per cell is timed too, for comparison,
// where it takes seconds rather than minutes. Returns the paint's figures.
Figures PaintFigures(const char* name, int runs, bool withPlain, Figures* plain = nullptr)
{
    MyGLCanvas::UseCellRaster(true);
    const Figures raster = Time(runs, Paint);
    PrintRow((std::string(name) + ", paint").c_str(), raster);
    if (!withPlain)
        return raster;
    MyGLCanvas::UseCellRaster(false);
    const Figures squares = Time(std::max(3, runs / 5), Paint);
    PrintRow((std::string(name) + ", paint, one square per cell").c_str(), squares);
    MyGLCanvas::UseCellRaster(true);
    if (plain)
        *plain = squares;
    return raster;
}

// The animated demo's pace: steps and paints a second at several speeds on
// two grids, for a few seconds each or until the demo ends. Each step writes
// its stage text, which counts it; the paints are counted as they reach the
// view. A speed of N milliseconds a step should give 1000 / N steps a second.
void DemoPaceFigures()
{
    SelectChoice(theFrame->m_demoModeChoice, AnimatedDemo);
    long steps = 0;
    auto lastStep = Clock::now();
    SetStatusSink([&steps, &lastStep](const std::string& text) {
        ++steps;
        lastStep = Clock::now();
        const wxString status = wxString::FromUTF8(text);
        if (theFrame->GetStatusBar()->GetStatusText(0) != status)
            theFrame->SetStatusText(status, 0);
    });
    long paints = 0;
    const auto countPaint = [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    };
    theCanvas->Bind(wxEVT_PAINT, countPaint);
    std::printf("%-44s %9s %9s %9s %9s\n", "animated demo", "steps/s", "target", "paints/s", "steps");
    for (int size : {15, 100})
        for (int speed : {1, 2, 10, 100})
        {
            MoveSlider(theFrame->m_sizeSlider, size);
            MoveSlider(theFrame->m_speedSlider, speed);
            steps = paints = 0;
            // The ticks come faster than they are handled, so only a real
            // event loop gets through them; a one-shot timer ends it.
            wxGUIEventLoop loop;
            wxTimer stopper;
            stopper.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
            wxTimer finished;
            finished.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) {
                if (theDemo.stage >= CompleteStage(theDemo.transformType))
                    loop.Exit();
            });
            wxCommandEvent press(wxEVT_BUTTON, ID_DEMO_BUTTON);
            theFrame->OnDemoButton(press);
            const auto start = Clock::now();
            stopper.StartOnce(3000);
            finished.Start(50);
            loop.Run();
            const double seconds = Milliseconds(lastStep - start) / 1000.0;
            const double paintSeconds = Milliseconds(Clock::now() - start) / 1000.0;
            const std::string what = std::to_string(size) + "x" + std::to_string(size) + " at speed " +
                                     std::to_string(speed);
            std::printf("%-44s %9.1f %9.1f %9.1f %9ld\n", what.c_str(), steps / seconds, 1000.0 / speed,
                        paints / paintSeconds, steps);
            theFrame->m_timer->Stop();
            SelectChoice(theFrame->m_demoModeChoice, AnimatedDemo); // back to the start
        }
    theCanvas->Unbind(wxEVT_PAINT, countPaint);
    SetStatusSink(nullptr);
}
} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // --check and --pace are ours; the toolkit gets the rest.
    const bool check = argc > 1 && std::string(argv[1]) == "--check";
    const bool paceOnly = argc > 1 && std::string(argv[1]) == "--pace";
    if (check || paceOnly)
    {
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        std::fprintf(stderr, "paint_bench: cannot open the display\n");
        return 1;
    }
    StartDervanel();
    RunLoopFor(300);
    std::printf("view %d x %d pixels\n", theDemo.canvasWidth, theDemo.canvasHeight);
    if (paceOnly)
    {
        DemoPaceFigures();
        theFrame->Destroy();
        RunLoopFor(100);
        wxEntryCleanup();
        return 0;
    }
    std::printf("%-44s %9s %9s %9s\n", "figure (ms)", "median", "min", "max");
    StartupFigures(9);

    SelectChoice(theFrame->m_demoModeChoice, CompleteTransform);
    PaintFigures("15x15 with text", 50, false);
    Figures raster{}, squares{};
    for (int size : {100, 400})
    {
        MoveSlider(theFrame->m_sizeSlider, size);
        raster = PaintFigures((std::to_string(size) + "x" + std::to_string(size)).c_str(), 50, true, &squares);
    }

    // A size-slider event at 400 runs the whole transform and a paint.
    MoveSlider(theFrame->m_sizeSlider, 399);
    int toggle = 0;
    PrintRow("size slider event at 400 (engine + paint)",
             Time(20, [&] {
                 SendScrollEvent(theFrame->m_sizeSlider, wxEVT_SCROLL_THUMBTRACK, (toggle++ % 2) ? 399 : 400);
             }));
    // A key on the size slider: its line event, then "changed".
    PrintRow("size key step at 400 (all its events)",
             Time(20, [&] { SendSliderKey(theFrame->m_sizeSlider, (toggle++ % 2) ? 399 : 400); }));

    MoveSlider(theFrame->m_sizeSlider, 400);
    ThresholdStepFigures("400x400", 21);

    DemoPaceFigures();

    // A 4000 x 3000 picture: load, complete, paint; then peak memory.
    SelectChoice(theFrame->m_demoModeChoice, CompleteTransform);
    {
        wxImage picture(4000, 3000);
        unsigned char* rgb = picture.GetData();
        for (int y = 0; y < 3000; ++y)
            for (int x = 0; x < 4000; ++x, rgb += 3)
            {
                const double dx = x - 2000.0, dy = y - 1500.0;
                rgb[0] = rgb[1] = rgb[2] = dx * dx + dy * dy < 1050.0 * 1050.0 ? 200 : 20;
            }
        wxImage::AddHandler(new wxPNGHandler);
        picture.SaveFile("/tmp/dervanel-bench-4000x3000.png", wxBITMAP_TYPE_PNG);
    }
    const long before = PeakResidentKiB();
    MyFrame::SetFileChooser(ChooseBigPicture);
    // The loads and the decodings take turns, so that both meet the same
    // moods of a shared machine and their ratio holds.
    std::vector<double> loads, decodings;
    for (int i = 0; i < 5; ++i)
    {
        loads.push_back(Time(1, [] {
                            wxCommandEvent event(wxEVT_MENU, ID_LOAD_DATA);
                            theFrame->GetEventHandler()->ProcessEvent(event);
                        }).median);
        decodings.push_back(Time(1, [] {
                                wxImage image;
                                image.LoadFile("/tmp/dervanel-bench-4000x3000.png", wxBITMAP_TYPE_PNG);
                            }).median);
    }
    const Figures load = Summary(loads);
    const Figures decode = Summary(decodings);
    PrintRow("load 4000x3000 PNG, complete and paint", load);
    PrintRow("the toolkit's decoding of that PNG alone", decode);
    std::printf("%-44s %9.2f\n", "load against decoding alone (medians)", load.median / decode.median);
    ThresholdStepFigures("4000x3000", 7);
    PaintFigures("4000x3000 picture", 20, false);
    const double arraysMiB = 4.0 * 4000 * 3000 * 4 / (1024.0 * 1024.0); // grey, distances, two offsets
    const double pictureMiB = 3.0 * 4000 * 3000 / (1024.0 * 1024.0);
    std::printf("peak resident memory: %.1f MiB before the load, %.1f MiB after; grid arrays %.1f MiB + decoded "
                "picture %.1f MiB\n",
                before / 1024.0, PeakResidentKiB() / 1024.0, arraysMiB, pictureMiB);

    CheckRatio(RasterAgainstSquares, raster.median / squares.median);
    CheckRatio(LoadAgainstDecoding, load.median / decode.median);

    theFrame->Destroy();
    RunLoopFor(100);
    wxEntryCleanup();
    return check && !ratiosHold ? 1 : 0;
}
