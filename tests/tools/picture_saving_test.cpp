#include "picture_files.h"
#include "picture_saving.h"
#include "common/file_contents.h"

#include <gtest/gtest.h>

#include <wx/init.h>
#include <wx/log.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

// Writing a picture by way of a temporary file changes none of its bytes: each
// format comes out as the toolkit writes it straight to the path.
namespace
{
namespace fs = std::filesystem;

class PictureSavingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_toolkit = new wxInitializer; }
    static void TearDownTestSuite() { delete s_toolkit; }
    static inline wxInitializer* s_toolkit = nullptr;
};

TEST_F(PictureSavingTest, BytesAreTheToolkitsOwnInEveryFormat)
{
    const fs::path folder = fs::path(::testing::TempDir()) / ("picture_saving_" + std::to_string(getpid()));
    fs::create_directories(folder);
    // A picture with some of everything: gradients, flat areas, odd row length.
    wxImage picture(157, 93);
    for (int y = 0; y < 93; ++y)
        for (int x = 0; x < 157; ++x)
            picture.SetRGB(x, y, static_cast<unsigned char>(x * 3), static_cast<unsigned char>(y * 5),
                           static_cast<unsigned char>((x / 20) * 40));
    for (int filter = 0; filter < 5; ++filter)
    {
        SCOPED_TRACE(testing::Message() << "filter " << filter);
        const wxBitmapType type = RegisterImageHandler(filter);
        const fs::path direct = folder / "direct", replaced = folder / "replaced";
        wxImage mine = picture.Copy(), theirs = picture.Copy();
        if (type == wxBITMAP_TYPE_JPEG)
            theirs.SetOption(wxIMAGE_OPTION_QUALITY, 95);
        std::string reason;
        ASSERT_TRUE(SaveViewPicture(mine, replaced.string(), type, reason)) << reason;
        {
            const wxLogNull quiet;
            ASSERT_TRUE(theirs.SaveFile(direct.string(), type));
        }
        const std::string bytes = FileContents(replaced);
        EXPECT_GT(bytes.size(), 100u);
        EXPECT_TRUE(bytes == FileContents(direct)) << bytes.size() << " bytes against " << FileContents(direct).size();
    }
    fs::remove_all(folder);
}
} // namespace
