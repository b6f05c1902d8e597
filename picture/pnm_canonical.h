#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// Reads up to `size` bytes into `into` and returns how many it read: 0 only at
// the end of the data.
using PnmByteSource = std::function<size_t(unsigned char* into, size_t size)>;

// The most pixels a PNM picture may have: the toolkit's image keeps width x
// height x 3 bytes in an int.
constexpr long long MaxPnmPixels = 715827882; // INT_MAX / 3

// Reads a PNM picture (P1 to P6) strictly by the format's rules and writes its
// canonical copy into `canonical`: "P5" (grey: P1, P2, P4, P5) or "P6" (colour:
// P3, P6) on the first line, then "width height 255" on the second, then the
// binary raster with 8-bit samples scaled as sample x 255 / maximum (a bitmap's
// 1 is black). This is the one form handed to the toolkit's decoder, which
// then never sees a comment, a plain raster or another maximum.
//
// The header's numbers may be separated by any whitespace (space, tab, CR, LF)
// and # comments running to the end of their line; the width and height are at
// least 1, the maximum 1 to 65535 (above 255 each sample has two bytes, most
// significant first). One whitespace character, a CR LF pair, or a comment's
// line end ends the header. The raster must be there in full; samples above
// the maximum count as the maximum. False, with `canonical` emptied, for
// anything else, and for pictures of more than MaxPnmPixels pixels or whose
// copy does not fit in memory.
bool ReadCanonicalPnm(const PnmByteSource& source, std::vector<unsigned char>& canonical);
