#include "soak_probes.h"

#include "main_loop.h"
#include "my_frame.h"
#include "status_line.h"

#include <wx/app.h>
#include <wx/statusbr.h>

#include <malloc.h>

#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define DERVANEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DERVANEL_ASAN 1
#endif
#endif
#ifdef DERVANEL_ASAN
// The sanitizer runtime's own; GCC does not install the header that declares it.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace
{
long steps = 0;

// Freed memory that the allocator keeps (and, under AddressSanitizer, its
// quarantine of freed blocks) would otherwise count as resident.
void ReleaseFreeMemory()
{
#ifdef DERVANEL_ASAN
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
}
} // namespace

long ResidentKiB()
{
    ReleaseFreeMemory();
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key)
    {
        if (key == "VmRSS:")
        {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

void InstallStepCounter()
{
    steps = 0;
    SetStatusSink([](const std::string& text) {
        ++steps;
        // Setting the same text again only makes the status bar lay itself out again.
        const wxString status = wxString::FromUTF8(text);
        if (theFrame && theFrame->GetStatusBar()->GetStatusText(0) != status)
            theFrame->SetStatusText(status, 0);
    });
}

long StepsCounted() { return steps; }

TimerEventWatch::TimerEventWatch() { wxEvtHandler::AddFilter(this); }

TimerEventWatch::~TimerEventWatch() { wxEvtHandler::RemoveFilter(this); }

int TimerEventWatch::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_TIMER && event.GetId() != WaitTimerId)
        ++m_count;
    return Event_Skip;
}
