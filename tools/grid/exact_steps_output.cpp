/*
 * Steps the exact signed distance as far as the options ask and writes where it stands as text,
 * CSV or JSON. RunExactSteps runs the engine first, takes the grid, grey levels and threshold it
 * leaves in theDemo, and fills an ExactStepsReport from an ExactSteps built on them.
 * FormatExactSteps works from that report alone. The small helpers turn squared lengths and marker
 * values into words or JSON null, so that both output forms treat a missing edge point alike.
 */
#include "exact_steps_output.h"

#include "engine.h"
#include "exact_output.h"
#include "grid_output.h"
#include "grid_run.h"
#include "nearest_output.h"

namespace
{
// A squared half-pixel length down a column as tenths, or none.
std::string DownText(std::int32_t square, const char* none)
{
    // The marker has to be tested before the conversion, as it is no length. A square of 9 is
    // three half pixels, so 15 tenths.
    return square == NoColumnPoint ? none : std::to_string(RoundedTenths(square));
}

std::string CellText(int value)
{
    // These three values are markers, not distances; the last two are the ones RunExactSteps puts
    // in for cells not reached.
    if (value == NoEdgePoint)
        return "none";
    if (value == LargeValue)
        return "max";
    if (value == -LargeValue)
        return "min";
    return std::to_string(value);
}

std::string PassWords(const ExactStepsReport& r)
{
    // The line number is worked into the words only while a pass is still to run; a finished
    // transform has no next line.
    switch (r.pass)
    {
    case ExactSteps::Pass::Columns: return "first pass, down the columns; next: column " + std::to_string(r.line);
    case ExactSteps::Pass::Rows: return "second pass, along the rows; next: row " + std::to_string(r.line);
    default: break;
    }
    return "complete: the exact map";
}

const char* PassKeyword(ExactSteps::Pass pass)
{
    switch (pass)
    {
    case ExactSteps::Pass::Columns: return "columns";
    case ExactSteps::Pass::Rows: return "rows";
    default: break;
    }
    return "complete";
}

void AppendLastStepText(std::string& out, const ExactStepsReport& r)
{
    if (r.step == 0)
        return;
    if (r.columnStep)
    {
        const ExactColumnStep& c = r.column;
        out += "\nLast step: column " + std::to_string(c.x) +
               ", the distance down it to the nearest edge point on it, in tenths, row by row\n";
        out += "  cells' column:";
        for (std::int32_t g : c.cells)
            out += ' ' + DownText(g, "none");
        out += '\n';
        // The gap list can be empty, and its heading would then stand alone, so the whole line is
        // left out.
        if (!c.gap.empty())
        {
            // Columns are counted in half pixels here: the gap right of column 3 lies at 2 * 3 + 1
            // = 7 halves, which is x 3.5.
            out += "  gap to its right (x " + PixelsOfHalves(2 * c.x + 1) + "):";
            for (std::int32_t g : c.gap)
                out += ' ' + DownText(g, "none");
            out += '\n';
        }
        return;
    }
    const ExactRowStep& w = r.row;
    out += "\nLast step: row " + std::to_string(w.y) +
           ", the lower envelope of its parabolas (x - column)^2 + down^2, in pixels\n";
    out += "  parabolas (column: down, tenths):";
    for (const Parabola& p : w.parabolas)
        out += ' ' + PixelsOfHalves(p.column) + ": " + DownText(p.height, "none") + ';';
    // Takes off the semicolon after the last entry. Without the test an empty list would lose the
    // colon of its heading instead.
    if (!w.parabolas.empty())
        out.pop_back();
    out += "\n  envelope (from cell: column):";
    for (const EnvelopePiece& piece : w.envelope)
        out += ' ' + std::to_string(piece.from) + ": " + PixelsOfHalves(piece.column) + ';';
    if (!w.envelope.empty())
        out.pop_back();
    out += '\n';
}

void AppendJsonNumbers(std::string& out, const std::vector<std::int32_t>& squares)
{
    out += '[';
    // The comma goes before each number but the first, so no trailing comma can spoil the JSON; a
    // column without an edge point gives null.
    for (size_t i = 0; i < squares.size(); ++i)
        out += (i ? "," : "") + DownText(squares[i], "null");
    out += ']';
}

void AppendLastStepJson(std::string& out, const ExactStepsReport& r)
{
    out += "  \"lastStep\": ";
    if (r.step == 0)
    {
        out += "null";
        return;
    }
    // A reader tells the two kinds of step apart by the keys: a column step has column, cells and
    // gap, a row step has row, parabolas and envelope.
    if (r.columnStep)
    {
        out += "{\"column\": " + std::to_string(r.column.x) + ", \"cells\": ";
        AppendJsonNumbers(out, r.column.cells);
        out += ", \"gap\": ";
        AppendJsonNumbers(out, r.column.gap);
        out += "}";
        return;
    }
    out += "{\"row\": " + std::to_string(r.row.y) + ", \"parabolas\": [";
    for (size_t i = 0; i < r.row.parabolas.size(); ++i)
        out += std::string(i ? "," : "") + "{\"column\": " + PixelsOfHalves(r.row.parabolas[i].column) +
               ", \"down\": " + DownText(r.row.parabolas[i].height, "null") + "}";
    out += "], \"envelope\": [";
    for (size_t i = 0; i < r.row.envelope.size(); ++i)
        out += std::string(i ? "," : "") + "{\"fromCell\": " + std::to_string(r.row.envelope[i].from) +
               ", \"column\": " + PixelsOfHalves(r.row.envelope[i].column) + "}";
    out += "]}";
}
} // namespace

ExactStepsReport RunExactSteps(const GridOptions& options, const GreyMatrix* grey)
{
    ExactStepsReport r;
    // The engine is left as --exact leaves it, for --render to draw on.
    r.inputTitle = RunGridEngine(options, grey).inputTitle;
    // This must follow the engine run above, which sets up the grid, the grey levels and the
    // threshold read here.
    const DemoState& s = theDemo;
    r.width = s.gridWidth;
    r.height = s.gridHeight;
    r.threshold = s.threshold;
    const std::vector<unsigned char> inside = InsideCells(r.width, r.height, s.greyImage, s.threshold);
    const ExactSteps steps(r.width, r.height, inside);
    r.end = steps.End();
    // A count past the end is cut to the end: with an end of 30, --steps 45 gives 30 and --steps 7
    // stays 7.
    r.step = options.demoMode == CompleteTransform || options.allSteps ? r.end
                                                                        : std::min<long>(options.steps, r.end);
    r.pass = steps.PassAt(r.step);
    r.line = steps.LineAt(r.step);
    r.map = steps.MapAt(r.step);
    // A cell not reached has no distance yet but its side is known, so it gets the large marker
    // with the sign of that side: plus inside, minus outside. CellText later prints these as max
    // and min.
    for (size_t i = 0; i < r.map.size(); ++i)
        if (r.map[i] == ExactNotReached)
            r.map[i] = inside[i] ? LargeValue : -LargeValue;
    // Step numbers count finished steps, so step 0 has no last step to describe and both step
    // records stay empty.
    if (r.step > 0)
    {
        r.columnStep = steps.IsColumnStep(r.step);
        if (r.columnStep)
            r.column = steps.ColumnStep(r.step);
        else
            r.row = steps.RowStep(r.step);
    }
    return r;
}

std::string FormatExactSteps(const ExactStepsReport& r, OutputFormat format)
{
    const int W = r.width, H = r.height;
    std::string out;
    // The string stays empty until one branch fills it; CSV leaves out the settings and the last
    // step, so its rows hold nothing but the map.
    switch (format)
    {
    case OutputFormat::Csv: AppendMapCsvRows(out, W, H, r.map); break;
    case OutputFormat::Json:
        out += "{\n  \"width\": " + std::to_string(W) + ",\n  \"height\": " + std::to_string(H) +
               ",\n  \"threshold\": " + std::to_string(r.threshold) + ",\n  \"step\": " + std::to_string(r.step) +
               ",\n  \"end\": " + std::to_string(r.end) + ",\n  \"pass\": \"" + PassKeyword(r.pass) +
               "\",\n  \"line\": " + std::to_string(r.line) + ",\n";
        AppendMapJsonRows(out, "distanceMap", W, H, r.map);
        out += ",\n";
        AppendLastStepJson(out, r);
        out += "\n}\n";
        break;
    case OutputFormat::Text:
    {
        AppendGridLines(out, W, H, r.inputTitle, r.threshold);
        out += "Transform:  exact signed distance, pass by pass\n";
        out += "Step:       " + std::to_string(r.step) + " of " + std::to_string(r.end) + '\n';
        out += "Pass:       " + PassWords(r) + '\n';
        out += "\nDistance map in tenths of a pixel: down its own column for a cell the first pass has"
               " reached,\nexact once its row is done (none: no edge point there; min/max: not reached)\n";
        // The cells are turned into words first, because the table mixes numbers with none, min
        // and max.
        std::vector<std::string> cells(r.map.size());
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i] = CellText(r.map[i]);
        AppendStringTable(out, W, H, cells);
        AppendLastStepText(out, r);
        break;
    }
    }
    return out;
}
