#pragma once

struct DemoState;

// What a paint does to the transform of `theDemo` before it draws: in
// "Complete transform" mode it runs an unfinished transform to its end; in the
// demo modes the first paint of a finished transform marks it shown. Returns
// true when this paint has just marked it, so the demo button now offers the
// reset.
bool CompleteOrMarkShown();
// The same for any demo.
bool CompleteOrMarkShown(DemoState& s);
