#pragma once

#include <cstddef>

// Whether a PNG file's chunks lie whole inside it: after the 8-byte signature,
// each chunk's length, type, data and CRC end within the file, up to and
// including IEND. The toolkit's PNG reader reads on past the
// end of a file for as long as a chunk claims, so a few bytes claiming a
// chunk of hundreds of megabytes would keep it busy for many seconds; every
// PNG it can decode passes this check.
bool PngChunksLieInFile(const unsigned char* file, size_t size);
