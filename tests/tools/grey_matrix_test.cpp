/*
 * Checks how grey levels written as text become a matrix, and which texts are refused. Accepted
 * texts are compared cell by cell or by size, up to the largest sides. Refused ones run through
 * one parameterised test, which compares the whole message and checks that the caller's matrix
 * keeps its old contents.
 */
#include "grey_matrix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The space goes before each value but the first, so no row ends in one: ZeroRows(3, 2) gives "0 0
// 0\n0 0 0\n".
std::string ZeroRows(int width, int height)
{
    std::string row;
    for (int x = 0; x < width; ++x)
        row += x ? " 0" : "0";
    std::string text;
    for (int y = 0; y < height; ++y)
        text += row + "\n";
    return text;
}

TEST(GreyMatrixTest, ReadsRowsWhateverTheSpacing)
{
    // Tabs, runs of spaces, CRLF line ends, signs, no newline at the very end
    // but blank lines before it.
    const std::string text = "0 0\t0   0\r\n"
                             "  0 -12 +7 0\r\n"
                             "0\t2147483647 -2147483648 0\n"
                             "0 0 0 0\n"
                             "\n"
                             " \t\r\n";
    // The middle rows hold both ends of the int range, and +7 must come out as plain 7.
    GreyMatrix matrix;
    std::string error;
    ASSERT_TRUE(ParseGreyMatrix(text, matrix, error)) << error;
    EXPECT_EQ(matrix.width, 4);
    EXPECT_EQ(matrix.height, 4);
    const std::vector<int> expected = {0, 0, 0, 0, 0, -12, 7, 0, 0, 2147483647, -2147483648, 0, 0, 0, 0, 0};
    EXPECT_EQ(matrix.cells, expected);
    // At takes the column first: column 2 of row 1 is cells[1 * 4 + 2], the 7.
    EXPECT_EQ(matrix.At(2, 1), 7);
}

TEST(GreyMatrixTest, AcceptsTheLargestSides)
{
    // One side at a time is at its limit while the other is at the minimum of 3, which keeps each
    // text to 12288 values.
    for (const auto& [width, height] : {std::pair{4096, 3}, std::pair{3, 4096}})
    {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GreyMatrix matrix;
        std::string error;
        ASSERT_TRUE(ParseGreyMatrix(ZeroRows(width, height), matrix, error)) << error;
        EXPECT_EQ(matrix.width, width);
        EXPECT_EQ(matrix.height, height);
        EXPECT_EQ(matrix.cells.size(), static_cast<size_t>(width) * height);
    }
}

struct BadMatrix
{
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string text;
    std::string error;
};

class BadGreyMatrixTest : public ::testing::TestWithParam<BadMatrix>
{
};

TEST_P(BadGreyMatrixTest, RefusesWithReasonAndKeepsTarget)
{
    // No accepted text can give a 1 x 1 matrix, as each side must be at least 3, so these values
    // can only be the ones set here.
    GreyMatrix matrix;
    matrix.width = 1;
    matrix.height = 1;
    matrix.cells = {42};
    std::string error;
    EXPECT_FALSE(ParseGreyMatrix(GetParam().text, matrix, error));
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(matrix.width, 1);
    EXPECT_EQ(matrix.cells, std::vector<int>{42});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadGreyMatrixTest,
    ::testing::Values(
        BadMatrix{"Empty", "", "no grey levels found"},
        BadMatrix{"OnlyBlankLines", "\n \t\n\r\n", "no grey levels found"},
        BadMatrix{"TwoRows", "0 0 0\n0 0 0\n", "the matrix is 3x2; each side must be at least 3"},
        BadMatrix{"TwoColumns", "0 0\n0 0\n0 0\n", "the matrix is 2x3; each side must be at least 3"},
        BadMatrix{"Ragged", "0 0 0\n0 1 0 0\n0 0 0\n", "line 2 has 4 values, line 1 has 3"},
        BadMatrix{"ShortLastRow", "0 0 0\n0 1 0\n0 0\n", "line 3 has 2 values, line 1 has 3"},
        BadMatrix{"Fraction", "0 0 0\n0 1.5 0\n0 0 0\n", "line 2, value 2: '1.5' is not an integer"},
        BadMatrix{"Word", "0 0 0\n0 0 0\n0 0 zero\n", "line 3, value 3: 'zero' is not an integer"},
        BadMatrix{"CommaSeparated", "0,0,0\n0,1,0\n0,0,0\n", "line 1, value 1: '0,0,0' is not an integer"},
        BadMatrix{"NulByte", std::string("0 0 0\n0 \0 0\n0 0 0\n", 18), "line 2, value 2: '?' is not an integer"},
        BadMatrix{"TooLarge", "0 0 0\n0 2147483648 0\n0 0 0\n", "line 2, value 2: '2147483648' is out of int range"},
        BadMatrix{"TooSmall", "0 0 0\n0 -2147483649 0\n0 0 0\n",
                  "line 2, value 2: '-2147483649' is out of int range"},
        BadMatrix{"BlankLineInside", "0 0 0\n\n0 1 0\n0 0 0\n",
                  "line 2 is blank; blank lines may only follow the matrix"},
        BadMatrix{"BlankLineFirst", " \n0 0 0\n0 1 0\n0 0 0\n",
                  "line 1 is blank; blank lines may only follow the matrix"},
        BadMatrix{"TopBorder", "0 7 0\n0 1 0\n0 0 0\n", "border cell (1, 0) is 7; the border must be 0"},
        BadMatrix{"LeftBorder", "0 0 0 0\n-1 1 1 0\n0 0 0 0\n", "border cell (0, 1) is -1; the border must be 0"},
        BadMatrix{"RightBorder", "0 0 0 0\n0 1 1 4\n0 0 0 0\n", "border cell (3, 1) is 4; the border must be 0"},
        BadMatrix{"BottomCorner", "0 0 0\n0 1 0\n0 0 9\n", "border cell (2, 2) is 9; the border must be 0"},
        BadMatrix{"TooWide", ZeroRows(4097, 3), "line 1 has more than 4096 values"},
        BadMatrix{"TooTall", ZeroRows(3, 4097), "more than 4096 rows"}),
    [](const ::testing::TestParamInfo<BadMatrix>& caseInfo) { return std::string(caseInfo.param.name); });
} // namespace
