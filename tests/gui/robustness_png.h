#pragma once

// PNG files built byte by byte, so the tests can make the colour types and
// bit depths that the toolkit's own writer never produces, and broken files.

#include <cstdint>
#include <string>
#include <vector>

// PNG colour types.
enum class PngColour : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

struct PngPicture
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 8;
    PngColour colour = PngColour::Rgb;
    // One packed row of samples per line, without the filter byte.
    std::vector<std::string> rows;
    // RGB triples of a palette picture.
    std::vector<std::uint8_t> palette;
    // Keeps only this many bytes of the image data stream; negative keeps all.
    long idatBytes = -1;
};

// The whole file: signature, IHDR, PLTE if any, one IDAT and IEND.
std::string PngFile(const PngPicture& picture);

// Writes bytes to a file; false if it cannot.
bool WriteBytes(const std::string& path, const std::string& bytes);
