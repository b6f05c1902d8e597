#include "my_frame.h"

#include <gtest/gtest.h>

namespace
{
TEST(AboutBoxTest, NamesTheProgramItsReleaseAndItsMakers)
{
    const wxAboutDialogInfo info = AboutInfo();
    EXPECT_EQ(info.GetName(), "Dervanel");
    EXPECT_TRUE(info.GetVersion().Contains("released")) << info.GetVersion();
    EXPECT_TRUE(info.GetCopyright().StartsWith("Developed 2")) << info.GetCopyright();
    EXPECT_TRUE(info.GetDescription().StartsWith("\n"));
    // The box names its makers once, not in two of its lines.
    const wxString all = info.GetName() + "\n" + info.GetVersion() + "\n" + info.GetCopyright() + "\n" +
                         info.GetDescription();
    EXPECT_EQ(all.Lower().Replace("dervanel developers", ""), 1u) << all;
    // The build sets no web page by default, and then the box shows none.
    EXPECT_FALSE(info.HasWebSite());
}
} // namespace
