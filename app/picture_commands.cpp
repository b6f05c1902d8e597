#include "my_frame.h"

#include "demo_state.h"
#include "grid_arrays.h"
#include "my_gl_canvas.h"
#include "picture_files.h"
#include "picture_reading.h"
#include "picture_saving.h"
#include "transform_reset.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/slider.h>

#include <memory>

namespace
{
bool ShowFileDialog(wxWindow* parent, bool save, FileChoice& choice)
{
    const long style = save ? (wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR)
                            : (wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_CHANGE_DIR);
    std::unique_ptr<wxFileDialog> dialog(new wxFileDialog(parent, save ? "Save current view" : "Load image", "", "",
                                                          imageWildcard, style));
    if (dialog->ShowModal() != wxID_OK)
        return false;
    choice.path = dialog->GetPath();
    choice.filterIndex = dialog->GetFilterIndex();
    return true;
}

FileChooser fileChooser = ShowFileDialog;

// The new grid must fit before anything of the old one is given up: the grey
// levels are allocated here and kept, the distance and offset arrays are tried
// once and released again (the reset replaces the old ones when the size differs).
int* AllocateGridFor(int W, int H)
{
    const long long cells = static_cast<long long>(W) * H;
    int* grey = TryAllocateGridArray(cells);
    int* distances = grey ? TryAllocateGridArray(cells) : nullptr;
    int* offsets = distances ? TryAllocateGridArray(2 * cells) : nullptr;
    const bool fits = offsets != nullptr;
    delete[] offsets;
    delete[] distances;
    if (!fits)
    {
        delete[] grey;
        return nullptr;
    }
    return grey;
}
} // namespace

void MyFrame::SetFileChooser(FileChooser chooser) { fileChooser = chooser ? chooser : ShowFileDialog; }

void MyFrame::OnLoadData(wxCommandEvent&)
{
    FileChoice choice;
    if (!fileChooser(this, false, choice))
        return;
    LoadPictureFile(choice.path, choice.filterIndex);
}

bool MyFrame::OpenPicture(const wxString& path)
{
    // A file of no known format goes through the first filter's reading,
    // which refuses it with the message "Load data" gives.
    const int filter = FilterOfContents(path);
    return LoadPictureFile(path, filter < 0 ? 0 : filter);
}

bool MyFrame::LoadPictureFile(const wxString& path, int filterIndex)
{
    wxImage image;
    wxString reason;
    if (!ReadPictureFile(path, filterIndex, image, reason))
    {
        wxLogError("Could not load \"%s\": %s.", path, reason);
        return false;
    }
    const int W = image.GetWidth();
    const int H = image.GetHeight();
    int* grey = AllocateGridFor(W, H);
    if (!grey)
    {
        wxLogError("Could not load \"%s\": a grid of %d x %d cells does not fit in memory.", path, W, H);
        return false;
    }

    DemoState& s = theDemo;
    s.gridWidth = W;
    s.inputPattern = BlankInput;
    s.gridHeight = H;
    m_inputChoice->SetSelection(BlankInput);
    delete[] s.greyImage;
    s.greyImage = grey;
    ConvertToGrey(image, s.greyImage, s.greyMin, s.greyMax);
    image.Destroy();
    s.threshold = (s.greyMin + s.greyMax) / 2;
    m_thresholdSlider->SetRange(s.greyMin, s.greyMax);
    m_thresholdSlider->SetValue(s.threshold);
    // The picture decides the grid size until another input is chosen.
    m_sizeSlider->Enable(false);
    RestartDemo();
    theCanvas->ResizeView(s.canvasWidth, s.canvasHeight);
    Repaint();
    return true;
}

void MyFrame::OnSaveView(wxCommandEvent&)
{
    FileChoice choice;
    if (!fileChooser(this, true, choice))
        return;

    const int W = theDemo.canvasWidth;
    const int H = theDemo.canvasHeight;
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[3 * static_cast<size_t>(W) * H]);
    if (!buffer)
    {
        wxLogError("Could not save the view to \"%s\": not enough memory for %d x %d pixels.", choice.path, W, H);
        return;
    }
    theCanvas->ReadViewPixels(buffer.get());

    // GL delivers the bottom row first; the picture starts with the top row.
    const wxImage bottomUp(W, H, buffer.get(), true);
    wxImage picture = bottomUp.Mirror(false);
    const wxBitmapType type = RegisterImageHandler(choice.filterIndex);
    if (!SaveViewPicture(picture, choice.path, type))
        wxLogError("Could not save the view to \"%s\".", choice.path);
}
