#include "about_box.h"

#include <gtest/gtest.h>

namespace
{
TEST(AboutBoxTest, NamesTheProgramItsReleaseAndItsMakers)
{
    const wxAboutDialogInfo info = AboutInfo();
    EXPECT_EQ(info.GetName(), "Dervanel");
    EXPECT_TRUE(info.GetVersion().Contains("released")) << info.GetVersion();
    EXPECT_TRUE(info.GetCopyright().Contains("Dervanel developers")) << info.GetCopyright();
    EXPECT_TRUE(info.GetDescription().StartsWith("\n"));
    // The build sets no web page by default, and then the box shows none.
    EXPECT_FALSE(info.HasWebSite());
}
} // namespace
