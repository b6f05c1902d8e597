/*
 * Builds the printable page of a worksheet as one string, front to back: head and style, the sheet
 * with the seeded map and the questions, then the key with the chains, the answers and the
 * finished map. AppendGrid draws both maps, and its callback decides which cells are blanked or
 * framed. Text from the worksheet and the caller is escaped once on its way in, while the
 * translated page texts go in raw because they can hold tags.
 */
#include "worksheet_html.h"

#include "chamfer_mask.h"
#include "choices.h"
#include "demo_state.h"
#include "language.h"

namespace
{
// Works in a single pass, so the ampersands it puts in are not escaped again. Single quotes stay
// as they are: the result fits in text or in a double-quoted attribute, not in a single-quoted
// one.
std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string N(long value) { return std::to_string(value); }

// As the tables and the view write a cell: "min" and "max" where no
// distance has reached it.
std::string ValueText(int value)
{
    // Only the two exact sentinels become words; any other value, however large, is written as a
    // number.
    if (value == -LargeValue)
        return "min";
    if (value == LargeValue)
        return "max";
    return N(value);
}

// Asking for exact print colours keeps the grey of the inside cells on paper, where browsers may
// otherwise drop backgrounds. The asked class sets only a border, so a framed cell in the key
// keeps its shading, while ask also forces a white background.
const char* const Style = R"(
  body { font-family: "DejaVu Sans", Arial, Helvetica, sans-serif; color: #000; background: #fff;
         margin: 1.5cm; font-size: 11pt; line-height: 1.35;
         -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  h1 { font-size: 16pt; margin: 0 0 0.3em; }
  h2 { font-size: 13pt; margin: 1.2em 0 0.4em; }
  p.about { margin: 0 0 0.8em; }
  table.grid { border-collapse: collapse; margin: 0.6em 0; }
  table.grid td, table.grid th { width: 2.3em; height: 1.9em; padding: 0; text-align: center; font-size: 9pt; }
  table.grid.small td, table.grid.small th { width: 1.75em; height: 1.5em; font-size: 7pt; }
  table.grid td { border: 1px solid #000; }
  table.grid th { font-weight: normal; color: #000; }
  table.grid td.inside { background: #ddd; font-weight: bold; }
  table.grid td.ask { border: 3px solid #000; background: #fff; }
  table.grid td.asked { border: 3px solid #000; }
  ol.questions li { margin-bottom: 0.8em; }
  .line { border-bottom: 1px solid #000; height: 1.7em; }
  table.chains { border-collapse: collapse; }
  table.chains td, table.chains th { border: 1px solid #000; padding: 0.2em 0.5em; text-align: left; }
  .key { break-before: page; page-break-before: always; }
  @page { size: A4; margin: 1.2cm; }
  @media print { body { margin: 0; } }
)";

// A grid of values under its column numbers with the row numbers in front;
// `box` is called for each cell: 1 leaves it blank to fill, 2 frames it.
template <typename Box>
void AppendGrid(std::string& out, const Worksheet& sheet, const std::vector<int>& values, Box box)
{
    // The small style starts at 21 columns; a grid of 20 still has the normal size.
    out += std::string("<table class=\"grid") + (sheet.width > 20 ? " small" : "") + "\">\n<tr><th></th>";
    for (int x = 0; x < sheet.width; ++x)
        out += "<th>" + N(x) + "</th>";
    out += "</tr>\n";
    for (int y = 0; y < sheet.height; ++y)
    {
        out += "<tr><th>" + N(y) + "</th>";
        for (int x = 0; x < sheet.width; ++x)
        {
            // The maps are stored row by row, so `values` must hold width x height entries: in a
            // grid 10 wide, cell (3, 2) is entry 23.
            const int value = values[static_cast<size_t>(y) * sheet.width + x];
            const int kind = box(x, y);
            const std::string at = " data-x=\"" + N(x) + "\" data-y=\"" + N(y) + "\"";
            // A blank cell gets neither its value nor the inside or outside class, so nothing in
            // the cell hints at the sign. In the other cells 0 counts as outside, because inside
            // needs a value above 0.
            if (kind == 1)
                out += "<td class=\"ask\"" + at + "></td>";
            else
                out += std::string("<td class=\"") + (value > 0 ? "inside" : "outside") + (kind == 2 ? " asked" : "") +
                       "\"" + at + ">" + ValueText(value) + "</td>";
        }
        out += "</tr>\n";
    }
    out += "</table>\n";
}

// Searches the whole list for each cell drawn, which is cheap only while the grid and the list
// stay small.
bool IsAsked(const Worksheet& sheet, int x, int y)
{
    for (const AskedCell& a : sheet.asked)
        if (a.x == x && a.y == y)
            return true;
    return false;
}
} // namespace

std::string WorksheetHtml(const Worksheet& sheet, const std::string& input, const std::string& settings)
{
    const bool euclidean = IsEuclidean(sheet.transformType);
    const bool mask = sheet.mask.IsSet();
    // A mask of the user's own takes precedence over the mended rule in the name. The whole name
    // is escaped here, so the title and the key's heading must use it as it is; escaping it again
    // would show the entities as text.
    const std::string transform =
        Escape(Translated(Transforms[sheet.transformType].label) +
               (mask ? Filled(", mask %s", {MaskText(sheet.mask)}) : sheet.mended ? Translated(", mended") : ""));
    const std::string title = Filled("Worksheet: %s", {transform});
    std::string out = std::string("<!DOCTYPE html>\n<html lang=\"") +
                      (CurrentLanguage() == Language::French ? "fr" : "en") +
                      "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title + "</title>\n<style>" + Style +
                      "</style>\n</head>\n<body>\n";
    out += "<h1>" + title + "</h1>\n";
    // The page's own HTML in each language: the tables' texts hold its tags.
    out += "<p class=\"about\">" +
           Filled("Grid %s x %s, threshold %s; %s. Name: ______________________",
                  {N(sheet.width), N(sheet.height), N(sheet.threshold), Escape(input)}) +
           "</p>\n";
    // With a mask the values count its half steps, so this text leaves out tenths of a pixel and
    // MaskUnitSentence gives the unit instead.
    if (mask)
        out += std::string("<p>") +
               Translated("The grid shows the map as the transform starts, just after the seeding: each edge cell "
                          "holds its distance to the edge, half a direct step, positive inside the object (shaded) "
                          "and negative outside; every other cell holds <b>max</b> inside or <b>min</b> outside, no "
                          "distance yet.") +
               " " + Escape(MaskUnitSentence(sheet.mask)) + "</p>\n";
    else
        out += std::string("<p>") +
               Translated("The grid shows the map as the transform starts, just after the seeding: each edge cell "
                          "holds its distance to the edge, half a pixel (5 tenths), positive inside the object "
                          "(shaded) and negative outside; every other cell holds <b>max</b> inside or <b>min</b> "
                          "outside, no distance yet. Distances are in tenths of a pixel.") +
               "</p>\n";
    // Code 1 blanks the asked cells; the others show their seeded values.
    AppendGrid(out, sheet, sheet.seeded, [&sheet](int x, int y) { return IsAsked(sheet, x, y) ? 1 : 0; });

    out += std::string("<h2>") + Translated("Questions") + "</h2>\n<ol class=\"questions\">\n";
    // This fixed first item has a counterpart at the head of the key's answers. The two must stay
    // paired: sheet.questions[0] is number 2 in both lists, and dropping one item would shift the
    // answers against their questions.
    out += std::string("<li>") +
           Translated("Work the scans and write in each boxed cell the value it holds when the transform is "
                      "complete.") +
           "</li>\n";
    for (const WorksheetQuestion& q : sheet.questions)
        out += "<li>" + Escape(q.text) + "<div class=\"line\"></div><div class=\"line\"></div></li>\n";
    out += "</ol>\n";

    // The key class starts a new page in print, so the answers can be kept apart from the sheet.
    // The block stays open until the finished map is written.
    out += "<div class=\"key\">\n<h1>" + Filled("Key: %s", {transform}) + "</h1>\n";
    out += "<p class=\"about\">" + Escape(settings) + "</p>\n";
    out += std::string("<h2>") + Translated("The boxed cells") + "</h2>\n<p>" +
           Translated(euclidean ? "Each value with the chain of cells it came through, as a sum from the edge cell it "
                                  "started at (squared lengths in hundredths of a square pixel, before the square root)."
                                : "Each value with the chain of cells it came through, as a sum from the edge cell it "
                                  "started at.") +
           "</p>\n<table class=\"chains\">\n<tr><th>" + Translated("Cell") + "</th><th>" + Translated("Value") +
           "</th><th>" + Translated("Chain") + "</th></tr>\n";
    // data-value carries the plain number even where the visible cell says min or max. The step
    // counts follow the chain in brackets, and the brackets are left out when there are none.
    for (const AskedCell& a : sheet.asked)
        out += "<tr class=\"answer\" data-x=\"" + N(a.x) + "\" data-y=\"" + N(a.y) + "\" data-value=\"" + N(a.value) +
               "\"><td>(" + N(a.x) + ", " + N(a.y) + ")</td><td>" + ValueText(a.value) + "</td><td>" +
               Escape(a.chainSum) + (a.stepCounts.empty() ? "" : " (" + Escape(a.stepCounts) + ")") + "</td></tr>\n";
    out += std::string("</table>\n<h2>") + Translated("Answers") + "</h2>\n<ol class=\"questions\">\n<li>" +
           Translated("The boxed cells: above, and framed in the finished map below.") + "</li>\n";
    for (const WorksheetQuestion& q : sheet.questions)
        out += "<li>" + Escape(q.text) + "<br><b>" + Escape(q.answer) + "</b></li>\n";
    out += std::string("</ol>\n<h2>") + Translated("The finished map") + "</h2>\n";
    // Same cells as in the first grid, but code 2 frames them and leaves their finished values
    // showing.
    AppendGrid(out, sheet, sheet.finished, [&sheet](int x, int y) { return IsAsked(sheet, x, y) ? 2 : 0; });
    out += "</div>\n</body>\n</html>\n";
    return out;
}
