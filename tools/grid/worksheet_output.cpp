/*
 * Writes a worksheet to disk as HTML, or as a PDF by letting headless Chromium print that HTML.
 * WriteWorksheetFile looks for Chromium before it makes the page, so a missing browser is reported
 * first. For a PDF both the page and the print get working names beside the target; PrintToPdf
 * runs the browser and checks its result, and only a checked PDF is renamed into place. The page
 * is removed after printing whether or not that worked.
 */
#include "worksheet_output.h"

#include "worksheet_page.h"

#include "choices.h"
#include "demo_state.h"
#include "grid_run.h"
#include "int_text.h"
#include "status_line.h"
#include "text_file.h"
#include "transform_steps.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

bool IsPdfName(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string ending = path.substr(path.size() - 4);
    // tolower takes an int that has to fit an unsigned char, so a negative char is converted
    // first.
    for (char& c : ending)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".pdf";
}

namespace
{
// The first file called `name` in a folder of PATH that may be run.
std::string FindOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
    {
        // An empty entry in PATH stands for the current folder.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

// Prints the page at `html` to `pdf` with headless Chromium, in a profile of
// its own that is removed afterwards.
bool PrintToPdf(const std::string& chromium, const std::string& html, const std::string& pdf, std::string& error)
{
    char profileTemplate[] = "/tmp/dervanel-grid-chromium-XXXXXX";
    // mkdtemp writes the chosen name into profileTemplate itself, so `profile` points into that
    // array.
    const char* profile = mkdtemp(profileTemplate);
    if (!profile)
    {
        error = std::string("cannot make a folder for Chromium: ") + std::strerror(errno);
        return false;
    }
    const std::string absoluteHtml = std::filesystem::absolute(html).string();
    std::vector<std::string> args = {chromium,
                                     "--headless",
                                     "--disable-gpu",
                                     "--no-sandbox",
                                     "--no-first-run",
                                     "--disable-extensions",
                                     "--user-data-dir=" + std::string(profile),
                                     "--no-pdf-header-footer",
                                     "--print-to-pdf=" + pdf,
                                     "file://" + absoluteHtml};
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, which must stay unchanged until the spawn; the
    // null pointer at the end closes the list.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Chromium reads from and writes to /dev/null, so its own messages do not mix with the tool's
    // output.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, chromium.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    bool ok = spawned == 0;
    // posix_spawn returns its error code and need not set errno.
    if (!ok)
        error = std::string("cannot start Chromium: ") + std::strerror(spawned);
    else
    {
        // A minute is far more than a page takes; a Chromium that hangs is ended.
        int status = 0;
        bool ended = false;
        // 600 rounds of 100000 microseconds make the minute. With WNOHANG waitpid returns 0 while
        // the child runs.
        for (int waited = 0; waited < 600 && !ended; ++waited)
        {
            const pid_t done = waitpid(pid, &status, WNOHANG);
            ended = done == pid;
            if (!ended)
                usleep(100000);
        }
        if (!ended)
        {
            kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise stay as a zombie.
            waitpid(pid, &status, 0);
            error = "Chromium did not finish printing within a minute";
            ok = false;
        }
        else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        {
            error = "Chromium could not print the page";
            ok = false;
        }
    }
    std::error_code ignored;
    // With an error_code a failed removal neither throws nor changes the result.
    std::filesystem::remove_all(profile, ignored);
    if (ok)
    {
        // An exit status of 0 is not enough: the file must exist and start with these five bytes.
        // A shorter file makes the read fail.
        std::ifstream made(pdf, std::ios::binary);
        char head[5] = {};
        made.read(head, 5);
        if (!made || std::string(head, 5) != "%PDF-")
        {
            error = "Chromium wrote no PDF";
            ok = false;
        }
    }
    return ok;
}
} // namespace

bool WriteWorksheetFile(const GridOptions& options, const GreyMatrix* grey, bool& badUsage, std::string& error)
{
    badUsage = false;
    // Must be set by the caller, as it is read without a test.
    const std::string& path = *options.worksheetFile;
    const bool pdf = IsPdfName(path);
    std::string chromium;
    if (pdf)
    {
        chromium = FindOnPath("chromium");
        if (chromium.empty())
            chromium = FindOnPath("chromium-browser");
        if (chromium.empty())
        {
            error = "a PDF is printed by Chromium, which is not installed (no chromium on PATH); write the "
                    "worksheet as .html and print it from a browser, or install the chromium package";
            return false;
        }
    }

    std::string html;
    if (!MakeWorksheetPage(options, grey, html, badUsage, error))
        return false;
    if (!pdf)
        return WriteTextFile(path, html, error);

    // The page goes beside the PDF, and the PDF is printed beside it too,
    // then renamed over the target once it is whole.
    const std::string page = PathBeside(path, "page") + ".html";
    const std::string printed = PathBeside(path, "print") + ".pdf";
    if (!WriteTextFile(page, html, error))
        return false;
    const bool ok = PrintToPdf(chromium, page, printed, error);
    std::remove(page.c_str());
    if (ok && std::rename(printed.c_str(), path.c_str()) != 0)
    {
        // Built before the removal, which may change errno.
        error = std::string("cannot replace the file: ") + std::strerror(errno);
        std::remove(printed.c_str());
        return false;
    }
    if (!ok)
        std::remove(printed.c_str());
    return ok;
}
