// Cells whose Euclidean value is not the length of their vector: the 8-point
// rule adds an increment to a neighbour's value as it stood, so on the
// start-up grid some interior cells end apart from their vectors.
#include "vector_mismatch.h"

#include "choices.h"
#include "engine.h"
#include "lesson_run.h"

#include <gtest/gtest.h>

namespace
{
TEST(VectorMismatchTest, TheEightPointMapHoldsValuesApartFromTheirVectorsInside)
{
    FinishStartupGrid(EuclideanChamfer);
    // Cell (5, 2): -9 with the vector (-5, -10), 1.1 pixels long.
    EXPECT_EQ(theDemo.distanceMap[2 * theDemo.gridWidth + 5], -9);
    EXPECT_TRUE(ValueDiffersFromVector(theDemo, 5, 2));
    const long count = CountValueMismatches(MapsOf(theDemo));
    EXPECT_GT(count, 0);
    // The ring's values come from the border pass, never counted.
    for (int x = 0; x < theDemo.gridWidth; ++x)
        EXPECT_FALSE(ValueDiffersFromVector(theDemo, x, 0));
}

TEST(VectorMismatchTest, WeightedTransformsHaveNoVectorsToDifferFrom)
{
    for (const int transform : {CityBlockTransform, ChamferTransform})
    {
        FinishStartupGrid(transform);
        EXPECT_EQ(CountValueMismatches(MapsOf(theDemo)), 0) << transform;
    }
}
} // namespace
