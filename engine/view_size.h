#pragma once

// A view's size in pixels.
struct ViewSize
{
    int width;
    int height;
};
