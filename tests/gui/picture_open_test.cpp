#include "main_loop.h"
#include "picture_fixture.h"

#include <wx/dnd.h>

#include <fstream>

// Pictures from outside the file dialog: named on the command line or dropped
// on the view. Each loads exactly as "Load data" does with the format its
// contents announce; a bad file leaves the window as it was, with the message
// "Load data" gives.
namespace
{
// The program's own message among the logged errors, from "Could not load" on.
std::string LoadMessage(const LogCapture& log)
{
    for (const std::string& error : log.Errors())
        if (error.find("Could not load \"") != std::string::npos)
            return error.substr(error.find("Could not load \""));
    return "";
}

struct OpenCase
{
    const char* name;
    int filter;
    const char* file; // the name's ending says nothing: the contents decide
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class OpenPictureTest : public PictureTest
{
protected:
    // Closes the window the fixture started and starts the program again as
    // `dervanel PICTURE` does.
    static void RestartWith(const std::string& picture)
    {
        ForgetSimulator();
        ASSERT_TRUE(CloseProgram());
        ASSERT_TRUE(StartProgram(wxString::FromUTF8(picture)));
    }

    // Drops files on the view as the toolkit delivers a drop: an event queued
    // for the canvas.
    static void DropOnView(const std::vector<std::string>& paths)
    {
        // The event owns the array, as the toolkit's own drops do.
        wxString* files = new wxString[paths.size()];
        for (size_t i = 0; i < paths.size(); ++i)
            files[i] = wxString::FromUTF8(paths[i]);
        wxDropFilesEvent* drop = new wxDropFilesEvent(wxEVT_DROP_FILES, static_cast<int>(paths.size()), files);
        drop->SetEventObject(theCanvas);
        theCanvas->GetEventHandler()->QueueEvent(drop);
        RunLoopFor(100);
    }

    // A file that is no picture at all.
    std::string NotAPicture()
    {
        const std::string path = PathOf("notes.png");
        std::ofstream(path) << "not a picture\n";
        return path;
    }
};

class OpenFormatTest : public OpenPictureTest, public ::testing::WithParamInterface<OpenCase>
{
};

TEST_P(OpenFormatTest, CommandLinePictureLoadsAsLoadDataDoes)
{
    const OpenCase c = GetParam();
    const std::string path = PathOf(c.file);
    WritePicture(ColourPicture(9, 7), path, FilterType(c.filter));

    RestartWith(path);
    EXPECT_EQ(theDemo.gridWidth, 9);
    EXPECT_EQ(theDemo.gridHeight, 7);
    const ProgramSnapshot opened = ProgramSnapshot::Take();
    Load(path, c.filter);
    ExpectSameInput(opened, ProgramSnapshot::Take());
}

TEST_P(OpenFormatTest, DroppedPictureLoadsAsLoadDataDoes)
{
    const OpenCase c = GetParam();
    const std::string path = PathOf(c.file);
    WritePicture(ColourPicture(9, 7), path, FilterType(c.filter));

    DropOnView({path, NotAPicture()});
    ASSERT_EQ(theDemo.gridWidth, 9) << "the first file of the drop is loaded";
    const ProgramSnapshot dropped = ProgramSnapshot::Take();
    Load(path, c.filter);
    ExpectSameInput(dropped, ProgramSnapshot::Take());
}

INSTANTIATE_TEST_SUITE_P(Formats, OpenFormatTest,
                         ::testing::Values(OpenCase{"WindowsBitmap", 0, "picture.data"},
                                           OpenCase{"Png", 1, "picture.jpg"}, OpenCase{"Jpeg", 2, "picture"},
                                           OpenCase{"Tiff", 3, "picture.tif"}, OpenCase{"PixMap", 4, "picture.png"}),
                         [](const ::testing::TestParamInfo<OpenCase>& p) { return std::string(p.param.name); });

// A bad file named on the command line: the program starts with its default
// grid, and says why as "Load data" would.
TEST_F(OpenPictureTest, BadCommandLinePictureLeavesTheDefaultGrid)
{
    const ProgramSnapshot defaults = ProgramSnapshot::Take();
    const std::string bad = NotAPicture();
    LogCapture loadLog;
    Load(bad, 0);

    for (const std::string& path : {bad, PathOf("missing.png"), PathOf("")})
    {
        SCOPED_TRACE(path);
        LogCapture log;
        RestartWith(path);
        ExpectSameInput(defaults, ProgramSnapshot::Take());
        EXPECT_EQ(LoadMessage(log).rfind("Could not load \"" + path + "\": ", 0), 0u) << log.AllErrors();
        if (path == bad)
        {
            EXPECT_EQ(LoadMessage(log), LoadMessage(loadLog));
        }
    }
}

// A bad drop changes nothing, even in the middle of a demo.
TEST_F(OpenPictureTest, BadDropChangesNothing)
{
    ASSERT_TRUE(ClickDemoButton() && ClickDemoButton());
    const ProgramSnapshot before = ProgramSnapshot::Take();
    LogCapture log;
    DropOnView({NotAPicture()});
    ExpectUnchanged(before, ProgramSnapshot::Take());
    EXPECT_NE(LoadMessage(log), "") << log.AllErrors();
}
} // namespace
