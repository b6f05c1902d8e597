#pragma once

// What the tool tests hand dervanel-grid and read back from it: grey-level
// files for its input, and the fields of its CSV output.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Writes `grey` as a text grid `width` levels wide into the test's temporary
// folder under `name`; returns its path.
inline std::string WriteGrey(const std::vector<int>& grey, int width, const std::string& name)
{
    const std::string path = ::testing::TempDir() + name;
    std::ofstream file(path);
    for (std::size_t i = 0; i < grey.size(); ++i)
        file << grey[i] << ((i + 1) % width ? ' ' : '\n');
    return path;
}

// The comma-separated fields of one CSV line, a trailing empty one included.
inline std::vector<std::string> CsvFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream parts(line);
    while (std::getline(parts, field, ','))
        fields.push_back(field);
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

// Every line of `csv` as its fields.
inline std::vector<std::vector<std::string>> CsvRows(const std::string& csv)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    std::string line;
    while (std::getline(lines, line))
        rows.push_back(CsvFields(line));
    return rows;
}
