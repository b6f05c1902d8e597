#pragma once

// Whether a window manager runs on the display the toolkit uses: it
// announces itself on the root window (_NET_SUPPORTING_WM_CHECK).
bool WindowManagerRunning();
