#pragma once

#include "interaction_fixture.h"

#include <wx/image.h>

#include <string>
#include <vector>

// Everything a load or save may change: the demo's fields and arrays and the
// controls, as the user would see them.
struct ProgramSnapshot
{
    DemoState fields; // the array pointers are compared through the copies below
    std::vector<int> grey, distances, offsets;
    int inputSelection, transformSelection, modeSelection;
    int sizeValue, sizeMin, sizeMax;
    bool sizeEnabled;
    int thresholdValue, thresholdMin, thresholdMax;
    int speedValue;
    std::string buttonLabel;
    bool buttonEnabled;
    bool timerRunning;
    std::string status;

    static ProgramSnapshot Take();
};

// Fails the test with the name of every field that differs.
void ExpectUnchanged(const ProgramSnapshot& before, const ProgramSnapshot& after);
// The same for what the user sees of the input: the grid, its settings and
// the controls. (A restarted program has new arrays, so their addresses are
// not compared, nor the offsets, which hold nothing before the Euclidean scans.)
void ExpectSameInput(const ProgramSnapshot& a, const ProgramSnapshot& b);

// The main window with its file dialogs answered by the test, and a folder
// of its own for the pictures.
class PictureTest : public InteractionTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs "Load data" / "Save view" with the dialog accepting `path` under filter `filter`.
    static void Load(const std::string& path, int filter);
    static void Save(const std::string& path, int filter);
    // Runs the command with the dialog cancelled.
    static void CancelLoad();
    static void CancelSave();
    // How often the dialog was asked, and whether last time for saving.
    static int DialogCalls();
    static bool LastDialogWasSave();

    // A path in the test's own folder.
    std::string PathOf(const std::string& name) const;

    // Writes / reads a picture with the toolkit's handler for the type; the
    // program leaves only its own last handler registered, so each call
    // registers what it needs.
    static void WritePicture(const wxImage& image, const std::string& path, wxBitmapType type);
    static wxImage ReadPicture(const std::string& path, wxBitmapType type);

    // The input grid, the threshold and the controls once `picture` has
    // loaded: the grid holds its grey levels (within `tolerance`, for lossy
    // formats) inside a border of 0, the threshold halfway up, the demo ready.
    // Wrap in ASSERT_NO_FATAL_FAILURE to stop at a grid of the wrong size.
    static void ExpectPictureLoaded(const wxImage& picture, int tolerance = 0);

    // The first bytes of a file.
    static std::string FileStart(const std::string& path, size_t count);

private:
    std::string m_folder;
};

// The bitmap type of each filter of the file dialogs, in their order.
wxBitmapType FilterType(int filter);

// A colour picture whose pixels' means have remainders.
wxImage ColourPicture(int width, int height);

// A picture of one grey level per pixel, given row by row from the top.
wxImage GreyPicture(const std::vector<std::vector<int>>& rows);
