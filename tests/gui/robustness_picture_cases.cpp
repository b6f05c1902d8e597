#include "robustness_picture_cases.h"

#include "picture_fixture.h"
#include "robustness_png.h"
#include "common/file_contents.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace
{
// The five formats in the order of the load dialog's filters.
const char* const formatNames[5] = {"WindowsBitmap", "Png", "Jpeg", "Tiff", "PixMap"};
const char* const extensions[5] = {"bmp", "png", "jpg", "tiff", "pnm"};

// Gives the makers the fixture's writer, which registers the handler each
// format needs (the program leaves only its own last one registered).
struct Writer : PictureTest
{
    using PictureTest::WritePicture;
};

// Large enough that half of a JPEG file reaches into its image data.
wxImage SourcePicture()
{
    wxImage image(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(4 * x), static_cast<unsigned char>(4 * y),
                         static_cast<unsigned char>((x * y) % 251));
    return image;
}

MadeFile WriteSource(const std::string& path, int format)
{
    const wxImage picture = SourcePicture();
    Writer::WritePicture(picture, path, FilterType(format));
    return {picture, false, ""};
}

MadeFile WriteHalfOfSource(const std::string& path, int format)
{
    MadeFile made = WriteSource(path, format);
    const std::string whole = FileContents(path);
    WriteBytes(path, whole.substr(0, whole.size() / 2));
    made.filledByToolkit = true;
    return made;
}

// The colour of pixel (x, y) of a picture that a test makes.
using PixelRule = std::function<wxColour(int x, int y)>;

wxImage TruthOf(int width, int height, const PixelRule& rule)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const wxColour c = rule(x, y);
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    return image;
}

// Writes a raw PNG whose rows come from `row(y)`; the truth is given by `rule`.
MadeFile WriteRawPng(const std::string& path, PngPicture png, const std::function<std::string(int y)>& row,
                     const PixelRule& rule)
{
    for (std::uint32_t y = 0; y < png.height; ++y)
        png.rows.push_back(row(static_cast<int>(y)));
    WriteBytes(path, PngFile(png));
    return {TruthOf(static_cast<int>(png.width), static_cast<int>(png.height), rule), false, ""};
}

std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// An 8-bit RGB PNG of one colour with a differently coloured centre pixel.
MadeFile PlainRgbPng(const std::string& path, int width, int height)
{
    const auto rule = [width, height](int x, int y) {
        return x == width / 2 && y == height / 2 ? wxColour(250, 101, 0) : wxColour(180, 90, 30);
    };
    PngPicture png;
    png.width = static_cast<std::uint32_t>(width);
    png.height = static_cast<std::uint32_t>(height);
    return WriteRawPng(path, png,
                       [&](int y) {
                           std::string row;
                           for (int x = 0; x < width; ++x)
                           {
                               const wxColour c = rule(x, y);
                               row += Bytes({c.Red(), c.Green(), c.Blue()});
                           }
                           return row;
                       },
                       rule);
}

MadeFile SixteenBitRgb(const std::string& path)
{
    // v * 257 keeps v in its high byte and scales to v: both ways of going to 8 bits agree.
    const auto rule = [](int x, int y) { return wxColour(40 * x + 3, 30 * y + 7, 11 * (x + y) + 1); };
    PngPicture png{5, 4, 16, PngColour::Rgb, {}, {}, -1};
    return WriteRawPng(path, png,
                       [&](int y) {
                           std::string row;
                           for (int x = 0; x < 5; ++x)
                           {
                               const wxColour c = rule(x, y);
                               row += Bytes({c.Red(), c.Red(), c.Green(), c.Green(), c.Blue(), c.Blue()});
                           }
                           return row;
                       },
                       rule);
}

MadeFile SixteenBitGrey(const std::string& path)
{
    const auto level = [](int x, int y) { return 16 * (x + 4 * y) + 5; };
    PngPicture png{4, 4, 16, PngColour::Grey, {}, {}, -1};
    return WriteRawPng(path, png,
                       [&](int y) {
                           std::string row;
                           for (int x = 0; x < 4; ++x)
                               row += Bytes({level(x, y), level(x, y)});
                           return row;
                       },
                       [&](int x, int y) { return wxColour(level(x, y), level(x, y), level(x, y)); });
}

MadeFile GreyOnly(const std::string& path)
{
    const auto level = [](int x, int y) { return 10 * x + 50 * y + 3; };
    PngPicture png{5, 5, 8, PngColour::Grey, {}, {}, -1};
    return WriteRawPng(path, png,
                       [&](int y) {
                           std::string row;
                           for (int x = 0; x < 5; ++x)
                               row += Bytes({level(x, y)});
                           return row;
                       },
                       [&](int x, int y) { return wxColour(level(x, y), level(x, y), level(x, y)); });
}

// Four pixels to a byte, the first in the high bits; 0 to 3 mean 0, 85, 170, 255.
MadeFile TwoBitGrey(const std::string& path)
{
    const auto level = [](int x, int y) { return (x + y) % 4; };
    PngPicture png{6, 4, 2, PngColour::Grey, {}, {}, -1};
    return WriteRawPng(path, png,
                       [&](int y) {
                           int packed[2] = {0, 0};
                           for (int x = 0; x < 6; ++x)
                               packed[x / 4] |= level(x, y) << (6 - 2 * (x % 4));
                           return Bytes({packed[0], packed[1]});
                       },
                       [&](int x, int y) { return wxColour(85 * level(x, y), 85 * level(x, y), 85 * level(x, y)); });
}

// Opaque, half and fully transparent pixels: the grey level never depends on alpha.
MadeFile GreyWithAlpha(const std::string& path)
{
    const auto level = [](int x, int y) { return 60 + 20 * x + 5 * y; };
    const int alphas[4] = {0, 128, 255, 37};
    PngPicture png{4, 4, 8, PngColour::GreyAlpha, {}, {}, -1};
    return WriteRawPng(path, png,
                       [&](int y) {
                           std::string row;
                           for (int x = 0; x < 4; ++x)
                               row += Bytes({level(x, y), alphas[(x + y) % 4]});
                           return row;
                       },
                       [&](int x, int y) { return wxColour(level(x, y), level(x, y), level(x, y)); });
}

const std::vector<std::uint8_t> sixColours = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 200, 100, 50, 255, 255, 255};

wxColour PaletteColour(int index)
{
    return {sixColours[3 * index], sixColours[3 * index + 1], sixColours[3 * index + 2]};
}

MadeFile EightBitPalette(const std::string& path)
{
    const auto index = [](int x, int y) { return (x + 2 * y) % 6; };
    PngPicture png{4, 4, 8, PngColour::Palette, {}, sixColours, -1};
    return WriteRawPng(path, png,
                       [&](int y) { return Bytes({index(0, y), index(1, y), index(2, y), index(3, y)}); },
                       [&](int x, int y) { return PaletteColour(index(x, y)); });
}

// Two pixels to a byte, the first in the high nibble.
MadeFile FourBitPalette(const std::string& path)
{
    const auto index = [](int x, int y) { return (3 * x + y) % 6; };
    PngPicture png{5, 3, 4, PngColour::Palette, {}, sixColours, -1};
    return WriteRawPng(path, png,
                       [&](int y) {
                           return Bytes({index(0, y) << 4 | index(1, y), index(2, y) << 4 | index(3, y),
                                         index(4, y) << 4});
                       },
                       [&](int x, int y) { return PaletteColour(index(x, y)); });
}

// The header claims 100000 x 100000 pixels; the data holds one row.
MadeFile HugeHeader(const std::string& path)
{
    PngPicture png{100000, 100000, 8, PngColour::Rgb, {std::string(300000, '\x40')}, {}, -1};
    WriteBytes(path, PngFile(png));
    return {};
}

// Every chunk is well formed, but the image data stops half way through.
MadeFile ShortImageData(const std::string& path)
{
    PngPicture png{8, 6, 8, PngColour::Rgb, std::vector<std::string>(6, std::string(24, '\x60')), {}, 80};
    WriteBytes(path, PngFile(png));
    return {};
}

// The fuzzer's find: 79 bytes declaring an uncompressed top-down picture of 6 x
// 117,440,764 pixels, which the decoder would allocate (2 GB) before finding
// the data missing.
MadeFile BmpDeclaringHugePicture(const std::string& path)
{
    const std::string file(
        "\x42\x4d\x52\x00\x00\x00\x00\x00\x00\x00\x3e\x00\x00\x00\x28\x00\x00\x00\x06\x00"
        "\x00\x00\x04\xff\xff\xf8\x01\x00\x01\x00\x00\x00\x00\x00\x14\x00\x00\x00\xc4\x0e"
        "\x00\x00\xc4\x0e\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\xff\xff"
        "\xff\xff\x28\x00\x00\x00\x14\x00\x00\x00\x58\x00\x00\x00\x00\x14\x00\x00\x00",
        79);
    WriteBytes(path, file);
    return {};
}

MadeFile Folder(const std::string& path)
{
    std::filesystem::create_directory(path);
    return {};
}

MadeFile NoPermissions(const std::string& path)
{
    MadeFile made = PlainRgbPng(path, 5, 5);
    chmod(path.c_str(), 0);
    if (access(path.c_str(), R_OK) == 0)
        made.skip = "running as root, which reads a file without any permission bits";
    return made;
}

// Opens, but every read fails (EIO): the process's own memory at address 0,
// which is never mapped. Stands for a damaged disk, for root too.
MadeFile ReadError(const std::string& path)
{
    std::filesystem::create_symlink("/proc/self/mem", path);
    return {};
}

MadeFile DanglingLink(const std::string& path)
{
    std::filesystem::create_symlink(path + ".gone", path);
    return {};
}

MadeFile ZeroBytes(const std::string& path)
{
    WriteBytes(path, "");
    return {};
}

BadPictureCase Png(const std::string& name, Outcome outcome, MadeFile (*make)(const std::string&))
{
    return {name, name + ".png", 1, outcome, make};
}

BadPictureCase PngOfSize(int width, int height, Outcome outcome)
{
    const std::string name = "Rgb" + std::to_string(width) + "x" + std::to_string(height);
    return {name, name + ".png", 1, outcome,
            [width, height](const std::string& path) { return PlainRgbPng(path, width, height); }};
}
// The 17 bytes that once made the toolkit's PNM decoder divide by zero: a
// comment holding NUL, a maximum it misread as 0, and a raster far too short.
MadeFile PnmDecoderCrash(const std::string& path)
{
    WriteBytes(path, std::string("P6\n46 6\n#\0" "2\n22\n1\n", 17));
    return {wxImage(), false, ""};
}

// Two bytes a sample, most significant first, with comments where the format
// allows them: the grey levels are sample x 255 / 65535.
MadeFile SixteenBitPnm(const std::string& path)
{
    std::string file = "P5\n# sixteen bits\n4 3 # width and height\n65535\n";
    for (int i = 0; i < 12; ++i)
    {
        const int sample = i * 5000;
        file += static_cast<char>(sample >> 8);
        file += static_cast<char>(sample & 255);
    }
    WriteBytes(path, file);
    return {TruthOf(4, 3,
                    [](int x, int y) {
                        const unsigned char level = static_cast<unsigned char>((y * 4 + x) * 5000 * 255 / 65535);
                        return wxColour(level, level, level);
                    }),
            false, ""};
}
} // namespace

std::vector<BadPictureCase> BadPictureCases()
{
    std::vector<BadPictureCase> cases;
    for (int filter = 0; filter < 5; ++filter)
        cases.push_back({std::string("ZeroBytesAs") + formatNames[filter], std::string("empty.") + extensions[filter],
                         filter, Outcome::Refused, ZeroBytes});

    // Half of a good file: PNG, TIFF, BMP and PNM (whose raster must be there
    // in full) notice; JPEG decodes what there is and the toolkit fills the rest.
    for (int format = 0; format < 5; ++format)
    {
        const bool decodes = format == 2;
        cases.push_back({std::string("Truncated") + formatNames[format], std::string("half.") + extensions[format],
                         format, decodes ? Outcome::Loads : Outcome::Refused,
                         [format](const std::string& path) { return WriteHalfOfSource(path, format); }});
    }

    // The format is the filter's, never guessed from the file.
    for (int format = 0; format < 5; ++format)
        for (int filter = 0; filter < 5; ++filter)
            if (filter != format)
                cases.push_back({std::string(formatNames[format]) + "As" + formatNames[filter],
                                 std::string("picture.") + extensions[format], filter, Outcome::Refused,
                                 [format](const std::string& path) { return WriteSource(path, format); }});

    // No interior cell: refused. 3 x 3 is the smallest grid that loads.
    cases.push_back(PngOfSize(1, 1, Outcome::Refused));
    cases.push_back(PngOfSize(2, 500, Outcome::Refused));
    cases.push_back(PngOfSize(500, 2, Outcome::Refused));
    cases.push_back(PngOfSize(3, 3, Outcome::Loads));

    cases.push_back(Png("SixteenBitRgb", Outcome::Loads, SixteenBitRgb));
    cases.push_back(Png("SixteenBitGrey", Outcome::Loads, SixteenBitGrey));
    cases.push_back(Png("GreyOnly", Outcome::Loads, GreyOnly));
    cases.push_back(Png("TwoBitGrey", Outcome::Loads, TwoBitGrey));
    cases.push_back(Png("GreyWithAlpha", Outcome::Loads, GreyWithAlpha));
    cases.push_back(Png("EightBitPalette", Outcome::Loads, EightBitPalette));
    cases.push_back(Png("FourBitPalette", Outcome::Loads, FourBitPalette));

    cases.push_back(Png("HugeHeaderShortData", Outcome::Refused, HugeHeader));
    cases.push_back(Png("ShortImageData", Outcome::Refused, ShortImageData));
    cases.push_back({"BmpDeclaresHugePictureShortData", "huge.bmp", 0, Outcome::Refused, BmpDeclaringHugePicture});
    cases.push_back({"Folder", "folder.png", 1, Outcome::Refused, Folder});
    cases.push_back({"NoReadPermission", "locked.png", 1, Outcome::Refused, NoPermissions});
    cases.push_back({"ReadErrorAfterOpen", "damaged.png", 1, Outcome::Refused, ReadError});
    cases.push_back({"DanglingLink", "link.png", 1, Outcome::Refused, DanglingLink});

    cases.push_back({"PnmDecoderDivisionByZero", "crash.ppm", 4, Outcome::Refused, PnmDecoderCrash});
    cases.push_back({"PnmSixteenBitWithComments", "sixteen.pgm", 4, Outcome::Loads, SixteenBitPnm});
    return cases;
}
