#include "engine.h"
#include "lesson_run.h"
#include "scan_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Place
{
    int stage, scanX, scanY;
};

// Every place a fresh run of the leader stands at, from the reset to the end.
std::vector<Place> LeaderPlaces(const LessonGrid& grid)
{
    std::string shown;
    StartLessonGrid(grid, shown);
    std::vector<Place> places = {{theDemo.stage, theDemo.scanX, theDemo.scanY}};
    while (theDemo.stage < CompleteStage(theDemo.transformType))
    {
        StepTransform();
        places.push_back({theDemo.stage, theDemo.scanX, theDemo.scanY});
    }
    return places;
}

bool InRowReturn(int transformType, int stage)
{
    return IsEuclidean(transformType) &&
           (stage == Euclidean::ForwardRowReturn || stage == Euclidean::BackwardRowReturn);
}

// Every pair of transforms on a circle and on random levels: the follower,
// stepped along with the leader one step at a time, stands where the leader
// does (the same stage and scan cell) within one family; across families it
// works the same row pass at the same cell, and while a Euclidean leader works
// its way back along a row, a weighted follower has finished that row. A jump
// back to an earlier place starts it again from the reset and lands it where a
// run straight there does.
TEST(ScanPlaceTest, FollowersKeepInStepWithEveryStepOfTheLeader)
{
    for (int pattern : {static_cast<int>(CircularInput), -1})
        for (int leader = 0; leader < TransformCount; ++leader)
            for (int follower = 0; follower < TransformCount; ++follower)
            {
                const LessonGrid grid{11, 9, leader, pattern};
                SCOPED_TRACE(Describe(grid) + ", follower " + Transforms[follower].keyword);
                const std::vector<Place> places = LeaderPlaces(grid);
                std::string shown;
                StartLessonGrid({11, 9, follower, pattern}, shown);
                const bool sameFamily = IsEuclidean(leader) == IsEuclidean(follower);
                long steps = 0;
                for (const Place& p : places)
                {
                    const ScanPlace target =
                        PlaceInStepWith(follower, PlaceOf(leader, p.stage, p.scanX, p.scanY, 11, 9), 11);
                    steps = StepInStepWith(target, steps);
                    const Place f = {theDemo.stage, theDemo.scanX, theDemo.scanY};
                    const ScanPlace here = PlaceOf(follower, f.stage, f.scanX, f.scanY, 11, 9);
                    ASSERT_TRUE(!(here < target) || f.stage >= CompleteStage(follower)) << "leader stage " << p.stage;
                    if (sameFamily || (IsScanStage(leader, p.stage) && !InRowReturn(leader, p.stage) &&
                                       !InRowReturn(follower, f.stage)))
                    {
                        ASSERT_EQ(f.scanX, p.scanX) << "leader stage " << p.stage;
                        ASSERT_EQ(f.scanY, p.scanY) << "leader stage " << p.stage;
                        if (sameFamily)
                        {
                            ASSERT_EQ(f.stage, p.stage);
                        }
                    }
                    else if (InRowReturn(leader, p.stage))
                    {
                        // A weighted follower has left the leader's row: the next row, or the next sweep.
                        const ScanPlace row = PlaceOf(leader, p.stage, p.scanX, p.scanY, 11, 9);
                        ASSERT_TRUE(here.phase > row.phase || here.row > row.row) << "leader stage " << p.stage;
                    }
                }
                EXPECT_GE(theDemo.stage, CompleteStage(follower));

                // Back to the leader's middle place: the same as a run straight there.
                const Place middle = places[places.size() / 2];
                const ScanPlace target =
                    PlaceInStepWith(follower, PlaceOf(leader, middle.stage, middle.scanX, middle.scanY, 11, 9), 11);
                const long back = StepInStepWith(target, steps);
                const EngineSnapshot jumped = TakeSnapshot(IsEuclidean(follower));
                ResetTransform();
                EXPECT_EQ(StepInStepWith(target, 0), back);
                EXPECT_TRUE(TakeSnapshot(IsEuclidean(follower)) == jumped);
            }
}
} // namespace
