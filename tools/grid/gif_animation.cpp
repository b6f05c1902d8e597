/*
 * Writes a demo run as an animated GIF whose frames share one palette. AnimateFrames runs the demo
 * three times: to count the steps, to count the colours of the frames, and to write them. Between
 * the last two runs FramePalette::Choose fixes the palette, which Apply and
 * GifAnimationWriter::AddFrame then use. The writer encodes each frame as a complete GIF in memory
 * and strings the parts together, so its calls must come in the order Open, AddFrame, Close. While
 * captions may be drawn, a status sink keeps the latest status text in a local string.
 */
#include "gif_animation.h"

#include "caption_band.h"
#include "demo_state.h"
#include "file_replacement.h"
#include "grid_run.h"
#include "status_line.h"
#include "view_picture.h"

#include <wx/imaggif.h>
#include <wx/log.h>
#include <wx/palette.h>
#include <wx/quantize.h>
#include <wx/anidecod.h>
#include <wx/mstream.h>

#include <algorithm>

namespace
{
// Packs the three bytes as 0xRRGGBB so that a colour can be a map key: red 255, green 128, blue 0
// gives 0xff8000. Channel takes it apart again with shifts 16, 8 and 0.
std::uint32_t ColourAt(const unsigned char* pixel)
{
    return std::uint32_t{pixel[0]} << 16 | std::uint32_t{pixel[1]} << 8 | pixel[2];
}

int Channel(std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xff); }

// The squares are compared without a root, which keeps their order. The largest sum is 3 * 255 *
// 255 = 195075.
long SquaredDistance(std::uint32_t a, std::uint32_t b)
{
    long sum = 0;
    for (int shift : {16, 8, 0})
    {
        const long d = Channel(a, shift) - Channel(b, shift);
        sum += d * d;
    }
    return sum;
}

// The length of what precedes the first frame in a GIF the encoder wrote:
// the header, the global colour table and the extensions before the frame's
// graphic control block (the looping one). 0 when the bytes are not a GIF.
size_t LeadLength(const unsigned char* bytes, size_t size)
{
    // The signature and version take 6 bytes and the screen descriptor 7; the flags of the colour
    // table are at offset 10.
    constexpr size_t HeaderBytes = 13;
    if (size < HeaderBytes)
        return 0;
    size_t at = HeaderBytes;
    // The top bit says that a global colour table follows, and the low three bits give its size.
    // With 7 there it is 3 << 8 = 768 bytes, 256 colours of three bytes, and the extensions start
    // at 781.
    if (bytes[10] & 0x80)
        at += 3u << ((bytes[10] & 7) + 1);
    // Extensions: 0x21, a label, then sub-blocks ending with an empty one.
    while (at + 1 < size && bytes[at] == 0x21 && bytes[at + 1] != 0xf9)
    {
        // Steps over the introducer and the label, then over each sub-block by its length byte
        // plus one; the increment after the loop passes the empty block that ends them.
        at += 2;
        while (at < size && bytes[at] != 0)
            at += bytes[at] + 1u;
        ++at;
    }
    // Running off the end means that no frame was found, which counts as not a GIF.
    return at < size ? at : 0;
}

constexpr unsigned char GifTrailer = 0x3b;
} // namespace

void FramePalette::Count(const std::vector<unsigned char>& rgb)
{
    // Runs of one colour are common (a cell is many pixels wide): count a run at once.
    std::uint32_t last = 0xffffffffu;
    // The starting value of last has bits above the 24 of a colour, so the first pixel differs
    // from it, and the zero run keeps that value out of the counts.
    long long run = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
    {
        const std::uint32_t colour = ColourAt(&rgb[i]);
        if (colour != last)
        {
            if (run > 0)
                m_counts[last] += run;
            last = colour;
            run = 0;
        }
        ++run;
    }
    // The loop stores a run when the colour changes, so the last one is still open here.
    if (run > 0)
        m_counts[last] += run;
}

void FramePalette::Choose()
{
    std::vector<std::pair<long long, std::uint32_t>> byCount;
    // Counts are negated so that a plain ascending sort puts the most frequent colour first. Equal
    // counts fall back to the smaller colour value, which makes the order independent of the hash
    // map's.
    for (const auto& [colour, count] : m_counts)
        byCount.emplace_back(-count, colour);
    std::sort(byCount.begin(), byCount.end());
    m_palette.clear();
    m_nearest.clear();
    // m_nearest stays empty on this path, and Apply takes that as a sign that no pixel needs to
    // change.
    if (byCount.size() <= 256)
    {
        for (const auto& entry : byCount)
            m_palette.push_back(entry.second);
        return;
    }

    // Too many colours: let the quantiser pick 256 from a picture of every
    // colour seen, then send each colour to the nearest pick.
    wxImage colours(static_cast<int>(byCount.size()), 1);
    unsigned char* data = colours.GetData();
    for (const auto& entry : byCount)
    {
        *data++ = static_cast<unsigned char>(Channel(entry.second, 16));
        *data++ = static_cast<unsigned char>(Channel(entry.second, 8));
        *data++ = static_cast<unsigned char>(Channel(entry.second, 0));
    }
    wxImage reduced;
    wxPalette* picked = nullptr;
    wxQuantize::Quantize(colours, reduced, &picked, 256, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE);
    // The quantiser hands over a palette that the caller must delete; the pointer does so on
    // leaving.
    const std::unique_ptr<wxPalette> owned(picked);
    for (int i = 0; picked && i < picked->GetColoursCount(); ++i)
    {
        unsigned char r = 0, g = 0, b = 0;
        picked->GetRGB(i, &r, &g, &b);
        const std::uint32_t colour = std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
        // Two picks may be the same colour, and a second entry would be of no use.
        if (std::find(m_palette.begin(), m_palette.end(), colour) == m_palette.end())
            m_palette.push_back(colour);
    }
    // The search below starts from the first entry, so there has to be one; black stands in when
    // the quantiser gave none.
    if (m_palette.empty())
        m_palette.push_back(0);
    std::unordered_map<std::uint32_t, long long> entryCounts;
    for (const auto& entry : byCount)
    {
        std::uint32_t best = m_palette.front();
        // The strict comparison keeps the earlier entry when two are equally near.
        for (std::uint32_t candidate : m_palette)
            if (SquaredDistance(entry.second, candidate) < SquaredDistance(entry.second, best))
                best = candidate;
        m_nearest[entry.second] = best;
        // The count in entry.first is negative, so subtracting it adds: a colour seen 5 times is
        // held as -5 and raises the total by 5.
        entryCounts[best] -= entry.first;
    }
    // Most used first: the encoder looks each pixel up from the front.
    std::stable_sort(m_palette.begin(), m_palette.end(),
                     [&entryCounts](std::uint32_t a, std::uint32_t b) { return entryCounts[a] > entryCounts[b]; });
}

void FramePalette::Apply(std::vector<unsigned char>& rgb) const
{
    if (m_nearest.empty())
        return;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
    {
        const auto found = m_nearest.find(ColourAt(&rgb[i]));
        if (found == m_nearest.end())
            continue;
        rgb[i] = static_cast<unsigned char>(Channel(found->second, 16));
        rgb[i + 1] = static_cast<unsigned char>(Channel(found->second, 8));
        rgb[i + 2] = static_cast<unsigned char>(Channel(found->second, 0));
    }
}

GifAnimationWriter::GifAnimationWriter() = default;
GifAnimationWriter::~GifAnimationWriter() = default;

bool GifAnimationWriter::Open(const std::string& path)
{
    // A new replacement and a frame count of 0 let the same writer start another file. AddFrame
    // and Close use this object, so Open has to come first.
    m_file = std::make_unique<FileReplacement>(path);
    m_frames = 0;
    return m_file->Open();
}

bool GifAnimationWriter::AddFrame(const std::vector<unsigned char>& rgb, int width, int height,
                                  const FramePalette& palette, int delayMs)
{
    // Keeps the toolkit's own log messages quiet while this object lives; failure is told by the
    // return value.
    const wxLogNull quiet;
    const std::vector<std::uint32_t>& colours = palette.Colours();
    std::vector<unsigned char> red, green, blue;
    for (std::uint32_t colour : colours)
    {
        red.push_back(static_cast<unsigned char>(Channel(colour, 16)));
        green.push_back(static_cast<unsigned char>(Channel(colour, 8)));
        blue.push_back(static_cast<unsigned char>(Channel(colour, 0)));
    }
    // The last argument makes the image borrow the pixels without freeing them, so rgb must
    // outlive the frame.
    wxImage frame(width, height, const_cast<unsigned char*>(rgb.data()), true);
    frame.SetPalette(wxPalette(static_cast<int>(colours.size()), red.data(), green.data(), blue.data()));

    // The encoder writes whole files; every frame has the same palette, so
    // the file is the first one's lead, then each one's frame without it.
    wxImageArray one;
    one.Add(frame);
    wxMemoryOutputStream encoded;
    wxGIFHandler encoder;
    if (!encoder.SaveAnimation(one, &encoded, false, delayMs))
        return false;
    const size_t size = encoded.GetLength();
    std::vector<unsigned char> bytes(size);
    encoded.CopyTo(bytes.data(), size);
    const size_t lead = LeadLength(bytes.data(), size);
    // The lead test comes first because it also covers an empty result, on which back() would be
    // undefined.
    if (lead == 0 || bytes.back() != GifTrailer)
        return false;
    const size_t from = m_frames == 0 ? 0 : lead;
    ++m_frames;
    // The trailer byte is left off until Close, since it ends a GIF. With a lead of 800 and a size
    // of 1000, the first frame writes 999 bytes and a later one 199, starting at 800.
    return m_file->Write(bytes.data() + from, size - 1 - from);
}

bool GifAnimationWriter::Close()
{
    // The file is put in place only if the trailer could be written.
    return m_file->Write(&GifTrailer, 1) && m_file->Commit();
}

std::string GifAnimationWriter::Reason() const { return m_file ? m_file->Reason() : std::string(); }

long DefaultFrameEvery(long steps)
{
    // The first frame shows the reset; the others share the steps.
    constexpr long StepFrames = MaxAnimationFrames - 1;
    // Divides rounding up, so that the steps fit into the 299 frames after the first: 299 steps
    // give 1, 300 give 598 / 299 = 2, and 0 steps are raised to 1 because callers divide by the
    // result.
    return std::max(1L, (steps + StepFrames - 1) / StepFrames);
}

bool AnimateDemoFile(const GridOptions& options, const GreyMatrix* grey, std::string& error)
{
    CellRaster raster;
    const int width = options.viewWidth, height = options.viewHeight;
    return AnimateFrames(
        options, grey, width, height,
        [&raster, width, height](const DemoState& state, std::optional<ErrorFigures>*) {
            return ViewPicture(raster, state, width, height);
        },
        error);
}

bool AnimateFrames(const GridOptions& options, const GreyMatrix* grey, int width, int height,
                   const FramePicture& picture, std::string& error)
{
    // This run draws nothing; it finds the number of steps, on which the frame spacing and the
    // captions depend.
    const long steps = RunDemoFrames(options, grey, 1, nullptr);
    const long every = options.every > 0 ? options.every : DefaultFrameEvery(steps);

    // A caption tells each frame's step and the status line's text there.
    std::string status;
    // The sink refers to a local string, so it must be taken away before this function returns, on
    // failure too.
    SetStatusSink([&status](const std::string& text) { status = text; });
    long frameIndex = 0;
    int frameHeight = height;
    const auto frameAt = [&](const DemoState& state) {
        if (!options.caption)
            return picture(state, nullptr);
        CaptionFacts facts;
        facts.transformType = state.transformType;
        facts.variant = VariantOf(state);
        facts.end = steps;
        // The last frame may come after a shorter stride: with 10 steps and every 4, frame 3 would
        // be step 12 and is cut to 10.
        facts.step = std::min(frameIndex * every, steps);
        facts.stage = state.stage;
        facts.status = status;
        facts.title = options.captionTitle;
        facts.sentence = options.captionSentence;
        std::vector<unsigned char> rgb = picture(state, &facts.figures);
        const std::vector<CaptionLine> lines = CaptionLines(facts);
        rgb = WithCaptionBand(rgb, width, height, lines);
        // The band adds to the height, and AddFrame needs the height of the picture just made.
        frameHeight = height + CaptionBandHeight(width, lines);
        return rgb;
    };

    // The palette must know every frame's colours before the first is written.
    FramePalette palette;
    RunDemoFrames(options, grey, every, [&](const DemoState& state) {
        palette.Count(frameAt(state));
        ++frameIndex;
    });
    palette.Choose();

    GifAnimationWriter writer;
    if (!writer.Open(*options.animateFile))
    {
        SetStatusSink(nullptr);
        error = "cannot write the animation: " + writer.Reason();
        return false;
    }
    // One frame for the reset, one per full stride and one for a remainder: 10 steps by 4 give 2 +
    // 1 + 1 = 4 frames, at steps 0, 4, 8 and 10. The count is needed to know the last frame while
    // writing it.
    const long frames = steps / every + (steps % every != 0 ? 1 : 0) + 1;
    long written = 0;
    bool ok = true;
    // Starts the captions again at step 0, so that they name the same steps as in the counting
    // run.
    frameIndex = 0;
    RunDemoFrames(options, grey, every, [&](const DemoState& state) {
        std::vector<unsigned char> rgb = frameAt(state);
        ++frameIndex;
        palette.Apply(rgb);
        const bool last = ++written == frames;
        // After a failure no further frame is encoded, though the demo still runs to its end. The
        // last frame is held for at least 2000 ms: a delay of 100 becomes 2000, one of 5000 stays.
        ok = ok && writer.AddFrame(rgb, width, frameHeight, palette,
                                   last ? std::max(options.delayMs, LastFrameHoldMs) : options.delayMs);
    });
    SetStatusSink(nullptr);
    // A frame the encoder could not make leaves the file unfinished: it is
    // never put in place.
    if (!ok || !writer.Close())
    {
        const std::string reason = writer.Reason();
        error = "cannot write the animation" + (reason.empty() ? std::string() : ": " + reason);
        return false;
    }
    return true;
}
