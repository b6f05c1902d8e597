#pragma once

// PNM pictures (P1 to P6) for the browser page, read by the same canonical
// reader as "Load data" (pnm_canonical.h): the browser decodes no PNM itself.

#ifdef __cplusplus
extern "C" {
#endif

enum DervanelPnmResult
{
    DervanelPnmLoaded = 1,
    DervanelPnmUnreadable = 0, // breaks the format's rules
    DervanelPnmTooSmall = -1,  // less than 3 x 3 pixels
    DervanelPnmTooLarge = -2,  // more than the caller's limit or the cells a grid may have, or does not fit in memory
    DervanelPnmTooLong = -3    // a side longer than a grid's (dervanel_limit)
};

// Reads the PNM file of `size` bytes at `file` (dervanel_buffer gives room for
// it) and makes it the input as dervanel_load_pixels does. A picture of more
// than `maxPixels` pixels is too large. Any result but DervanelPnmLoaded leaves
// everything as it was.
int dervanel_load_pnm(const unsigned char* file, int size, int maxPixels);

// The width (which 0) or height (1) of the last picture dervanel_load_pnm read
// a header of; 0 when it could not.
int dervanel_pnm_size(int which);

#ifdef __cplusplus
}
#endif
