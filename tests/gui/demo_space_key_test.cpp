#include "interaction_fixture.h"

#include <wx/uiaction.h>

namespace
{
using SpaceKeyTest = InteractionTest;

// Every key-down of space is one press; the key goes no further.
TEST_F(SpaceKeyTest, EachSpaceIsOnePressAndIsNotPassedOn)
{
    ASSERT_TRUE(FocusView());
    EventCounter characters(theCanvas, wxEVT_CHAR);
    for (int stage : {2, 3, 3})
    {
        ASSERT_TRUE(PressSpace());
        EXPECT_TRUE(ControllerIs("Next demo step", true, false, stage));
    }
    EXPECT_EQ(theDemo.scanX, 2) << "the third press scans the first cell";
    RunLoopFor(20);
    EXPECT_EQ(characters.Count(), 0) << "space went on to the toolkit";
}

// Other keys are passed on to the toolkit and do not touch the demo.
TEST_F(SpaceKeyTest, OtherKeysArePassedOn)
{
    ASSERT_TRUE(FocusView());
    EventCounter keys(theCanvas, wxEVT_KEY_DOWN);
    EventCounter characters(theCanvas, wxEVT_CHAR);
    for (int key : {int('a'), int(WXK_RETURN), int('1')})
        Simulator().Char(key);
    ASSERT_TRUE(RunLoopUntil([&] { return keys.Count() == 3 && characters.Count() == 3; }))
        << keys.Count() << " key-downs, " << characters.Count() << " characters";
    EXPECT_TRUE(ControllerIs("Start demo", true, false, 1));
}
} // namespace
