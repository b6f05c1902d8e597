#pragma once

#include <cstddef>

// Whether a JPEG file is long enough to hold the picture its frame declares,
// where that can be told from its length. In a sequential Huffman-coded
// picture (baseline or extended) every 8 x 8 block of every component costs at
// least two bits, one for its DC difference and one for the end of its AC
// run, so a file shorter than that cannot hold the picture. The decoder fills
// in whatever a file lacks after allocating the whole picture: 659 bytes
// declaring 20000 x 20000 pixels would cost five seconds and a gigabyte to
// show a grey field. Progressive and arithmetic-coded pictures can cover
// whole runs of blocks in a few bits, so a large one in a small file may be
// genuine and is left to the decoder, as is a file whose frame cannot be
// found, which the decoder refuses before allocating anything.
bool JpegFrameFitsInFile(const unsigned char* file, size_t size);
