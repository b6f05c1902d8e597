// The toolkit's image code needs the base library started, as in the program,
// but no display. Every picture test executable links this file.
#include <gtest/gtest.h>

#include <wx/init.h>
#include <wx/log.h>

#include <memory>

namespace
{
class ToolkitEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_toolkit = std::make_unique<wxInitializer>();
        ASSERT_TRUE(m_toolkit->IsOk());
        // The decoders' reports of bad files would only clutter the output;
        // the tests check the results.
        wxLog::EnableLogging(false);
    }
    void TearDown() override { m_toolkit.reset(); }

private:
    std::unique_ptr<wxInitializer> m_toolkit;
};

const ::testing::Environment* const toolkit = ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);
} // namespace
