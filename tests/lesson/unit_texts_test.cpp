// The lessons' quantities in words: each unit said one way, and the values no
// distance has reached called "far" wherever the transforms leave them.
#include "unit_texts.h"

#include "euclidean.h"
#include "family_common.h"

#include <gtest/gtest.h>

namespace
{
TEST(UnitTextTest, FarValuesAndVectorsAreNamedNotPrinted)
{
    // The large value as the seeding leaves it, and as a scan step or two change it.
    for (const long long value : {static_cast<long long>(LargeValue), LargeValue - 14LL, LargeValue + 10LL})
    {
        EXPECT_EQ(UnitText::Value(value), "far") << value;
        EXPECT_EQ(UnitText::Value(-value), "-far") << value;
        EXPECT_EQ(UnitText::Squared(-value), "-far") << value;
        EXPECT_EQ(UnitText::Tenths(static_cast<int>(value)), "far") << value;
    }
    for (const int component : {Euclidean::FarComponent, Euclidean::FarComponent - 10, -(Euclidean::FarComponent - 20)})
    {
        EXPECT_EQ(UnitText::Vector(component, 0), "far") << component;
        EXPECT_EQ(UnitText::Vector(5, component), "far") << component;
    }
}

TEST(UnitTextTest, EachUnitIsSaidOneWay)
{
    struct Case
    {
        std::string said, expected;
    };
    const Case cases[] = {
        {UnitText::Value(-15), "-15"},
        {UnitText::Tenths(15), "15 (1.5 px)"},
        {UnitText::Tenths(-5), "-5 (-0.5 px)"},
        {UnitText::Squared(225), "225, that is (1.5 px)\u00b2, in hundredths of a square pixel"},
        {UnitText::Squared(-225), "-225, that is -(1.5 px)\u00b2, in hundredths of a square pixel"},
        {UnitText::SquaredShort(125), "125 = (1.1 px)\u00b2"},
        {UnitText::Vector(20, -5), "(2.0, -0.5) px"},
        {UnitText::Vector(0, 10), "(0, 1.0) px"},
        {UnitText::Offset(-10, 0), "(-1.0, 0) px"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.said, c.expected);
}

TEST(UnitTextTest, DistancesWellShortOfTheFarValueAreNumbers)
{
    // 1700 pixels, in tenths and squared in hundredths.
    EXPECT_EQ(UnitText::Tenths(17000), "17000 (1700.0 px)");
    EXPECT_EQ(UnitText::SquaredShort(17000 * 17000), "289000000 = (1700.0 px)\u00b2");
    EXPECT_EQ(UnitText::Vector(17000, 0), "(1700.0, 0) px");
    EXPECT_EQ(UnitText::Vector(12000, 12000), "(1200.0, 1200.0) px");
}
} // namespace
