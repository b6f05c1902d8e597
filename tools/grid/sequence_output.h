#pragma once

#include "grid_options.h"

#include <string>

// --sequence FILE --render DIR: reads the lesson sequence, checks every entry,
// then writes one captioned picture of each entry's state into DIR, named by
// its place and title ("03-after-the-forward-pass.png"). The pictures are
// written under names of their own first and renamed once all are made, so a
// failure leaves none of them and no file that was there changed. Returns the
// exit status, with a one-line message in `err` on failure.
int RenderSequence(const GridOptions& options, std::string& err);
