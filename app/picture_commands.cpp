/*
 * Carries out "Load data" and "Save view", and opens pictures that arrive without a dialog. Both
 * commands ask fileChooser for a path and a filter index, and a cancelled choice ends them with
 * nothing done. The dialog and OpenPicture meet in LoadPictureFile, which reads and installs the
 * picture, then brings the controls, demo and view into line with theDemo. Saving runs from the
 * canvas's pixels through a flipped image to the file.
 */
#include "my_frame.h"

#include "demo_state.h"
#include "my_gl_canvas.h"
#include "picture_files.h"
#include "picture_grid.h"
#include "picture_reading.h"
#include "picture_saving.h"
#include "transform_steps.h"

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
    if (!InstallPicture(image))
    {
        wxLogError("Could not load \"%s\": a grid of %d x %d cells does not fit in memory.", path, image.GetWidth(),
                   image.GetHeight());
        return false;
    }
    image.Destroy();

    const DemoState& s = theDemo;
    // Setting the selection from code sends no choice event, so OnInputChoice does not run and
    // replace the picture with a generated pattern.
    m_inputChoice->SetSelection(BlankInput);
    // The range comes first because a slider keeps its value within the range it has at that
    // moment.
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
    // Three bytes a pixel: a 400 x 400 view takes 480000. The cast makes the whole product a
    // size_t, so it cannot overflow an int.
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[3 * static_cast<size_t>(W) * H]);
    if (!buffer)
    {
        wxLogError("Could not save the view to \"%s\": not enough memory for %d x %d pixels.", choice.path, W, H);
        return;
    }
    theCanvas->ReadViewPixels(buffer.get());

    // GL delivers the bottom row first; the picture starts with the top row.
    const wxImage bottomUp(W, H, buffer.get(), true);
    // bottomUp only borrows the buffer and never frees it; Mirror(false) flips top to bottom into
    // an image with its own pixels.
    wxImage picture = bottomUp.Mirror(false);
    // This leaves the chosen format's handler as the only one registered, so it must come before
    // the save.
    const wxBitmapType type = RegisterImageHandler(choice.filterIndex);
    std::string reason;
    if (!SaveViewPicture(picture, std::string(choice.path.fn_str()), type, reason))
        wxLogError("Could not save the view to \"%s\": %s.", choice.path, wxString::FromUTF8(reason));
}
