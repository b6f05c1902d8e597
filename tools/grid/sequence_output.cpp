/*
 * Turns a lesson sequence into a folder of numbered .png pictures, one per entry. RenderSequence
 * works in three passes: it turns all entries into options, then renders each under a working
 * name, then renames the results to their final names. Because the passes do not overlap, an entry
 * with bad options stops the run before the folder is made. `made` and `finals` run parallel to
 * the entries, so index i means the same picture throughout. Errors pass through Fail, which adds
 * the tool's name, and Reason, which takes it off the message of an inner run.
 */
#include "sequence_output.h"

#include "grey_matrix.h"
#include "grid_tool.h"
#include "int_text.h"
#include "lesson_sequence.h"
#include "sequence_state.h"
#include "text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Pads with zeros to the width of the largest number, at least two digits, so that the names sort
// in lesson order: place 3 of 5 gives "03", place 7 of 120 gives "007".
std::string Number(int place, int count)
{
    std::string text = std::to_string(place);
    const size_t width = std::to_string(count).size() < 2 ? 2 : std::to_string(count).size();
    return std::string(width - std::min(width, text.size()), '0') + text;
}

// A grey file or picture named in the sequence is found beside it.
void ResolveBeside(std::optional<std::string>& path, const std::string& sequence)
{
    // Absent, empty and absolute paths stay as they are; "a.txt" named in "lessons/seq.txt"
    // becomes "lessons/a.txt".
    if (path && !path->empty() && (*path)[0] != '/')
        *path = FolderOf(sequence) + "/" + *path;
}

int Fail(int status, const std::string& problem, std::string& err)
{
    err = "dervanel-grid: " + problem + "\n";
    return status;
}

// The message of a failed entry without the tool's name.
std::string Reason(const std::string& err)
{
    std::string reason = err;
    const std::string prefix = "dervanel-grid: ";
    if (reason.rfind(prefix, 0) == 0)
        reason.erase(0, prefix.size());
    while (!reason.empty() && reason.back() == '\n')
        reason.pop_back();
    return reason;
}
} // namespace

int RenderSequence(const GridOptions& options, std::string& err)
{
    const std::string& file = *options.sequenceFile;
    const std::string where = "--sequence " + QuoteFileName(file) + ": ";
    if (!options.renderFile)
        return Fail(ExitBadUsage, "--sequence needs --render DIR, the folder its pictures go in", err);
    if (options.animateFile || options.worksheetFile || options.explain || options.candidates)
        return Fail(ExitBadUsage, "--sequence writes pictures with --render alone", err);
    std::string text, error;
    if (!ReadGreyFile(file, text, error))
        return Fail(ExitBadUsage, where + error, err);
    std::vector<SequenceEntry> entries;
    if (!ParseLessonSequence(text, entries, error))
        return Fail(ExitBadUsage, where + error, err);

    // Every entry's options, checked before any picture is made.
    std::vector<GridOptions> states;
    for (const SequenceEntry& entry : entries)
    {
        const std::string at = where + "line " + std::to_string(entry.line) + ": ";
        GridOptions state;
        if (!EntryOptions(entry, state, error))
            return Fail(ExitBadUsage, at + error, err);
        ResolveBeside(state.greyFile, file);
        ResolveBeside(state.pictureFile, file);
        // EntryOptions starts from default options, so the view size of the command line has to be
        // copied in after it has run.
        state.viewWidth = options.viewWidth;
        state.viewHeight = options.viewHeight;
        state.caption = true;
        state.captionTitle = entry.title;
        state.captionSentence = entry.text;
        states.push_back(state);
    }

    const std::string& folder = *options.renderFile;
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 && mkdir(folder.c_str(), 0777) != 0)
        return Fail(ExitOutputFailed, "--render " + QuoteFileName(folder) + ": cannot make the folder: " +
                                          std::strerror(errno),
                    err);
    // Asked again because after mkdir `info` is still unfilled, and because an existing path may
    // be a plain file.
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return Fail(ExitBadUsage, "--render " + QuoteFileName(folder) + ": with --sequence, --render names a folder",
                    err);

    std::vector<std::string> made, finals;
    const auto removeMade = [&made]() {
        for (const std::string& path : made)
            std::remove(path.c_str());
    };
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i)
    {
        // The number in front keeps the names apart even when two entries share a title.
        const std::string name = Number(i + 1, count) + "-" + TitleSlug(entries[i].title) + ".png";
        finals.push_back(folder + "/" + name);
        // Listed before the run, so that removeMade also takes away what a failing run left. For
        // folder "out" and name "01-start.png" the working name looks like
        // "out/.01-start.png.part-412-1.png".
        made.push_back(PathBeside(folder + "/." + name, "part") + ".png");
        states[i].renderFile = made.back();
        std::string out, entryErr;
        const int status = RunGridOptions(states[i], out, entryErr);
        if (status != ExitSuccess)
        {
            removeMade();
            // A failed picture names the file the user asked for, not the one being made.
            std::string reason = Reason(entryErr);
            const std::string madeName = "--render " + QuoteFileName(made.back());
            if (const size_t at = reason.find(madeName); at != std::string::npos)
                reason.replace(at, madeName.size(), QuoteFileName(finals.back()));
            return Fail(status, where + "line " + std::to_string(entries[i].line) + ": " + reason, err);
        }
    }
    for (size_t i = 0; i < made.size(); ++i)
        if (std::rename(made[i].c_str(), finals[i].c_str()) != 0)
        {
            // Kept before the removals below, which may change errno.
            const int code = errno;
            for (size_t j = i; j < made.size(); ++j)
                std::remove(made[j].c_str());
            return Fail(ExitOutputFailed, "--render " + QuoteFileName(finals[i]) + ": cannot write: " +
                                              std::strerror(code),
                        err);
        }
    return ExitSuccess;
}
