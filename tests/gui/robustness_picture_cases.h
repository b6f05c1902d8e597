#pragma once

// The table of broken, odd and unreachable picture files that "Load data" is
// given, each with what the program must do with it.

#include <wx/image.h>

#include <functional>
#include <string>
#include <vector>

enum class Outcome
{
    Loads,  // becomes the input grid
    Refused // a message naming the file, and nothing changes
};

// What a case's maker left at the path.
struct MadeFile
{
    // The picture the grid must show (RGB per pixel, any alpha ignored).
    wxImage truth;
    // The file is damaged but the toolkit decodes it anyway, filling what is
    // missing: the grid must show the toolkit's decoding, at the truth's size.
    bool filledByToolkit = false;
    // Non-empty when this machine cannot make the file; the row is skipped.
    std::string skip;
};

struct BadPictureCase
{
    std::string name;
    std::string file; // name of the file in the test's folder
    int filter;       // of the load dialog
    Outcome outcome;
    std::function<MadeFile(const std::string& path)> make;
};

std::vector<BadPictureCase> BadPictureCases();
