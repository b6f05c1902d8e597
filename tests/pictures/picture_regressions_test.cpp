// Replays the PNM inputs that once broke picture loading (fuzz/regressions)
// the way "Load data" reads them, in every format: each loads or is refused,
// and none crashes. The fuzz runs replay all past faults, but outside this
// lane; the other formats' are the toolkit's decoders' and some take seconds.
// The tall JPEGs are replayed here too: they are quick to load.
#include "demo_state.h"
#include "picture_files.h"
#include "picture_grid.h"
#include "choices.h"
#include "transform_steps.h"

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

// Fuzzing runs starved of CPU timed out on four JPEGs of about 265 bytes
// that decode to a picture 9 pixels wide and 65283 high. They are sound: the
// program loads each whole, as a 9 x 65283 grid, and transforms it.
TEST(PictureRegressionsTest, TallJpegsLoadWholeAndTransform)
{
    const std::filesystem::path folder = DERVANEL_PICTURE_REGRESSIONS;
    constexpr int jpegFilter = 2;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.path().filename().string().rfind("jpeg-9x65283-", 0) != 0)
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        wxFileInputStream stream(entry.path().string());
        ASSERT_TRUE(stream.IsOk());
        wxImage image;
        ASSERT_TRUE(LoadPicture(stream, jpegFilter, image));
        ASSERT_TRUE(InstallPicture(image));
        DemoState& s = theDemo;
        EXPECT_EQ(s.gridWidth, 9);
        EXPECT_EQ(s.gridHeight, 65283);
        EXPECT_EQ(s.greyMin, 0);
        EXPECT_LE(s.greyMax, 255);
        for (int type : {CityBlockTransform, ChamferTransform, EuclideanCityBlock, EuclideanChamfer})
        {
            s.demoMode = CompleteTransform;
            s.transformType = type;
            ResetTransform();
            EXPECT_EQ(s.stage, CompleteStage(type)) << "transform " << type;
        }
    }
    EXPECT_EQ(files, 4);
}
} // namespace
