#pragma once

#include <cstddef>

// Whether a TIFF file's first picture (the one "Load data" reads) lies in the
// file: each strip or tile ends within it, the chunks together take no more
// bytes than it has, and an uncompressed picture's chunks hold every byte its
// size, samples and bits declare. The toolkit allocates the whole picture
// twice before the TIFF library reads a strip, so a few hundred bytes
// declaring 20000 x 20000 pixels would cost seconds and a gigabyte before the
// data was found missing. Compressed chunks can hold any size, so theirs is
// left to the library and the grid's memory check, as for any picture. A file
// without a readable first directory or chunk offsets is refused, as the
// library refuses it. Every TIFF whose chunks are whole and apart passes.
bool TiffChunksLieInFile(const unsigned char* file, size_t size);
