/*
 * Answers questions about single steps of the exact distance computation from results worked out
 * once. The constructor runs the first pass and the full map; the queries then read those stored
 * tables, with RowStep running the second pass again for its one row. No query changes the object,
 * so steps can be asked for in any order, forwards or back.
 */
#include "exact_steps.h"

ExactSteps::ExactSteps(int width, int height, const std::vector<unsigned char>& inside)
    : m_width(width), m_height(height), m_inside(inside), m_first(ExactFirstPass(width, height, inside)),
      m_exact(ExactSignedDistance(width, height, inside))
{
}

ExactSteps::Pass ExactSteps::PassAt(long step) const
{
    if (step >= End())
        return Pass::Complete;
    // `step` counts steps already done, so at step == m_width the columns are finished and row 0
    // comes next.
    return step < m_width ? Pass::Columns : Pass::Rows;
}

int ExactSteps::LineAt(long step) const
{
    switch (PassAt(step))
    {
    case Pass::Columns: return static_cast<int>(step);
    case Pass::Rows: return static_cast<int>(step - m_width);
    default: return -1;
    }
}

std::vector<int> ExactSteps::MapAt(long step) const
{
    std::vector<int> map(static_cast<size_t>(m_width) * m_height, ExactNotReached);
    // With a width of 5, step 3 gives 3 columns and 0 rows, and step 7 gives 5 columns and 2 rows.
    const long columns = step < m_width ? step : m_width;
    const long rows = step > m_width ? step - m_width : 0;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            const size_t i = static_cast<size_t>(y) * m_width + x;
            if (y < rows)
                map[i] = m_exact.tenths[i];
            else if (x < columns)
            {
                const std::int32_t g = m_first.heights[m_first.At(2 * x, y)];
                // NoColumnPoint is a marker, not a length, so it must not reach the root.
                const int t = g == NoColumnPoint ? 0 : RoundedTenths(g);
                map[i] = g == NoColumnPoint ? NoEdgePoint : m_inside[i] ? t : -t;
            }
        }
    return map;
}

ExactColumnStep ExactSteps::ColumnStep(long step) const
{
    ExactColumnStep column;
    // Here `step` is the step just done, one past what LineAt counts from: step 1 did column 0.
    column.x = static_cast<int>(step - 1);
    for (int y = 0; y < m_height; ++y)
    {
        column.cells.push_back(m_first.heights[m_first.At(2 * column.x, y)]);
        if (column.x + 1 < m_width)
            column.gap.push_back(m_first.heights[m_first.At(2 * column.x + 1, y)]);
    }
    return column;
}

ExactRowStep ExactSteps::RowStep(long step) const
{
    ExactRowStep row;
    // With a width of 5, step 6 did row 0.
    row.y = static_cast<int>(step - m_width - 1);
    for (int X = 0; X < 2 * m_width - 1; ++X)
    {
        const std::int32_t g = m_first.heights[m_first.At(X, row.y)];
        if (g != NoColumnPoint)
            row.parabolas.push_back({X, g});
    }
    ExactRowPass(m_first, row.y, row.envelope, row.squares);
    return row;
}
