/*
 * Reads recorded transform cases from a line-based text file and words the first difference
 * between two engine states. ReadKnownCases draws its lines from one Reader and leaves the
 * snapshots to ReadSnapshot. What follows a snapshot is known only once it has been read, so the
 * two functions share a line of look-ahead: whoever reads a line it does not own leaves it in
 * `line` for the other. Format errors found by the Reader's checks end in Fail, which throws.
 */
#include "known_answers.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace
{
// Goes through the file once, forwards. Each read consumes its line, so callers must ask for the
// parts in file order.
class Reader
{
public:
    explicit Reader(const std::string& path) : m_in(path), m_path(path)
    {
        if (!m_in)
            throw std::runtime_error("cannot open " + path);
    }

    // The next line that is not a comment; false at the end of the file.
    bool Next(std::string& line)
    {
        while (std::getline(m_in, line))
        {
            // Comment lines are counted too, so the number in an error message matches the file.
            ++m_lineNumber;
            // An empty line is not a comment and is handed out as content.
            if (line.empty() || line[0] != '#')
                return true;
        }
        return false;
    }

    // Consumes the next line and returns what follows the keyword and one separator: "calls 12"
    // gives "12". The end of the file fails like a wrong keyword.
    std::string Expect(const std::string& keyword)
    {
        std::string line;
        if (!Next(line) || line.compare(0, keyword.size(), keyword) != 0)
            Fail("expected \"" + keyword + "\"");
        // A keyword alone on its line gives an empty string; without the size check substr would
        // throw, its start lying past the end.
        return line.size() > keyword.size() ? line.substr(keyword.size() + 1) : std::string();
    }

    // Appends row after row, so with an empty vector cell (x, y) lands at x + width * y, as in the
    // engine's maps.
    void Rows(int width, int height, std::vector<int>& values)
    {
        for (int y = 0; y < height; ++y)
        {
            std::string line;
            if (!Next(line))
                Fail("the grid ends early");
            std::istringstream words(line);
            for (int x = 0; x < width; ++x)
            {
                int value = 0;
                if (!(words >> value))
                    Fail("row " + std::to_string(y) + " is short");
                values.push_back(value);
            }
        }
    }

    // Reads pairs such as "5,-10" and stores x then y, so a cell takes two entries, the layout of
    // the engine's offset map.
    void VectorRows(int width, int height, std::vector<int>& values)
    {
        for (int y = 0; y < height; ++y)
        {
            std::string line;
            if (!Next(line))
                Fail("the vectors end early");
            std::istringstream words(line);
            for (int x = 0; x < width; ++x)
            {
                int vx = 0, vy = 0;
                char comma = 0;
                if (!(words >> vx >> comma >> vy) || comma != ',')
                    Fail("vector row " + std::to_string(y) + " is short");
                values.push_back(vx);
                values.push_back(vy);
            }
        }
    }

    // Reports the line read last, so call it before reading on.
    [[noreturn]] void Fail(const std::string& message) const
    {
        throw std::runtime_error(m_path + ":" + std::to_string(m_lineNumber) + ": " + message);
    }

private:
    std::ifstream m_in;
    std::string m_path;
    int m_lineNumber = 0;
};

// The value of `key=` among the settings words, or an empty string.
std::string Setting(const std::string& settings, const std::string& key)
{
    std::istringstream words(settings);
    std::string word;
    // The "=" is part of the comparison, so a longer key with the same beginning does not match.
    // For the key "size", the word "size=15x9" gives "15x9".
    while (words >> word)
        if (word.compare(0, key.size() + 1, key + "=") == 0)
            return word.substr(key.size() + 1);
    return std::string();
}

// Splits "15x9" into 15 and 9. Empty text leaves the sides as they were, 0 in a new case, which
// ReadKnownCases then rejects.
void ReadSize(const std::string& size, int& width, int& height)
{
    std::istringstream words(size);
    char by = 0;
    words >> width >> by >> height;
}

// Expects the "snapshot" line to be consumed already. On return `line` holds the first line after
// the snapshot.
KnownSnapshot ReadSnapshot(Reader& reader, const KnownCase& c, std::string& line)
{
    KnownSnapshot s;
    s.calls = std::stoi(reader.Expect("calls"));
    s.stage = std::stoi(reader.Expect("stage"));
    std::istringstream(reader.Expect("scan")) >> s.scanX >> s.scanY;
    s.status = reader.Expect("status");
    reader.Expect("distance");
    reader.Rows(c.width, c.height, s.distances);
    if (!reader.Next(line))
        reader.Fail("the case has no \"end\"");
    // The vectors are optional; without them s.offsets stays empty and FirstDifference compares
    // none.
    if (line == "offsets")
    {
        reader.VectorRows(c.width, c.height, s.offsets);
        if (!reader.Next(line))
            reader.Fail("the case has no \"end\"");
    }
    return s;
}
} // namespace

std::vector<KnownCase> ReadKnownCases(const std::string& path)
{
    Reader reader(path);
    std::vector<KnownCase> cases;
    std::string line;
    while (reader.Next(line))
    {
        if (line.compare(0, 5, "case ") != 0)
            reader.Fail("expected \"case\"");
        KnownCase c;
        c.name = line.substr(5);
        const std::string settings = reader.Expect("settings");
        c.transformType = std::stoi(Setting(settings, "transform"));
        // A picture case carries its size in this setting and keeps inputPattern at -1.
        const std::string picture = Setting(settings, "picture");
        if (picture.empty())
        {
            c.inputPattern = std::stoi(Setting(settings, "input"));
            ReadSize(Setting(settings, "size"), c.width, c.height);
        }
        else
            ReadSize(picture, c.width, c.height);
        // Three is the smallest side that leaves an inner cell. The check comes before the size is
        // used to read the grey rows.
        if (c.width < 3 || c.height < 3)
            reader.Fail("no grid size in the settings");
        reader.Expect("grey");
        reader.Rows(c.width, c.height, c.grey);
        c.threshold = std::stoi(reader.Expect("threshold"));
        if (!reader.Next(line))
            reader.Fail("the case has no \"end\"");
        // ReadSnapshot replaces `line` with the one after the snapshot, which is what ends this
        // loop.
        while (line == "snapshot")
            c.snapshots.push_back(ReadSnapshot(reader, c, line));
        if (line != "end")
            reader.Fail("expected \"snapshot\" or \"end\"");
        cases.push_back(std::move(c));
    }
    return cases;
}

// Compares stage, scan position and status before the cells, and returns at the first kind that
// differs. The loops run over the expected sizes, so `actual` must hold at least as many values.
std::string FirstDifference(const KnownSnapshot& expected, const KnownSnapshot& actual, int width)
{
    // Turns an index back into a position: with width 15, index 17 is (2,1).
    auto cell = [width](size_t i) {
        return "(" + std::to_string(i % width) + "," + std::to_string(i / width) + ")";
    };
    if (expected.stage != actual.stage)
        return "stage " + std::to_string(actual.stage) + ", expected " + std::to_string(expected.stage);
    if (expected.scanX != actual.scanX || expected.scanY != actual.scanY)
        return "scan at (" + std::to_string(actual.scanX) + "," + std::to_string(actual.scanY) + "), expected (" +
               std::to_string(expected.scanX) + "," + std::to_string(expected.scanY) + ")";
    if (expected.status != actual.status)
        return "status \"" + actual.status + "\", expected \"" + expected.status + "\"";
    int different = 0;
    std::string first;
    // The count goes up only for cells that differ, and only the first of them sets the text.
    for (size_t i = 0; i < expected.distances.size(); ++i)
        if (expected.distances[i] != actual.distances[i] && different++ == 0)
            first = "distance at " + cell(i) + " is " + std::to_string(actual.distances[i]) + ", expected " +
                    std::to_string(expected.distances[i]);
    if (different > 0)
        return first + " (" + std::to_string(different) + " cells differ)";
    // `different` is still 0 here, as differing distances have already returned. Two entries make
    // a vector, hence cell i / 2.
    for (size_t i = 0; i < expected.offsets.size(); i += 2)
        if ((expected.offsets[i] != actual.offsets[i] || expected.offsets[i + 1] != actual.offsets[i + 1]) &&
            different++ == 0)
            first = "vector at " + cell(i / 2) + " is " + std::to_string(actual.offsets[i]) + "," +
                    std::to_string(actual.offsets[i + 1]) + ", expected " + std::to_string(expected.offsets[i]) +
                    "," + std::to_string(expected.offsets[i + 1]);
    if (different > 0)
        return first + " (" + std::to_string(different) + " vectors differ)";
    return std::string();
}
