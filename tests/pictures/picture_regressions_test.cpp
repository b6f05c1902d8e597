// Replays the PNM inputs that once broke picture loading (fuzz/regressions)
// the way "Load data" reads them, in every format: each loads or is refused,
// and none crashes. The fuzz runs replay all past faults, but outside this
// lane; the other formats' are the toolkit's decoders' and some take seconds.
#include "demo_state.h"
#include "picture_files.h"
#include "picture_grid.h"

#include <gtest/gtest.h>

#include <wx/wfstream.h>

#include <filesystem>
#include <string>

namespace
{
bool IsPnm(const std::filesystem::path& file)
{
    const std::string extension = file.extension().string();
    return extension == ".pnm" || extension == ".pbm" || extension == ".pgm" || extension == ".ppm";
}

TEST(PictureRegressionsTest, EveryPastPnmFaultLoadsOrIsRefusedInEveryFormat)
{
    const std::filesystem::path folder = DERVANEL_PICTURE_REGRESSIONS;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (!IsPnm(entry.path()))
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        for (int filter = 0; filter < 5; ++filter)
        {
            wxFileInputStream stream(entry.path().string());
            ASSERT_TRUE(stream.IsOk());
            wxImage image;
            if (!LoadPicture(stream, filter, image) || image.GetWidth() < 3 || image.GetHeight() < 3)
                continue;
            ASSERT_TRUE(InstallPicture(image));
            EXPECT_EQ(theDemo.greyMin, 0);
            EXPECT_LE(theDemo.greyMax, 255);
        }
    }
    EXPECT_GE(files, 8) << "the folder holds the past faults";
}
} // namespace
