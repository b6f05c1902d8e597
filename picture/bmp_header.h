#pragma once

#include <cstddef>

// Whether a BMP file holds the pixel data its header declares, read where and
// as the toolkit's BMP reader reads it: the fields of the 40-byte info header
// (which every later header version begins with), a negative height for a
// picture stored top-down, a palette below 16 bits a pixel, three masks for
// bit fields. The reader allocates the whole picture before it reads a pixel,
// so a few bytes declaring 6 x 117 million pixels would cost seconds and
// gigabytes before it found the data missing. An uncompressed picture needs
// every row, each padded to 4 bytes, after its data offset. A run-length
// picture can be small whatever its size, so only its palette must be there,
// and a top-down one is held to the rows the reader allows a bottom-up one.
// Every BMP the reader decodes from whole data passes this check.
bool BmpPixelsLieInFile(const unsigned char* file, size_t size);
