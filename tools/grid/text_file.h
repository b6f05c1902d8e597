#pragma once

#include <string>

// Writes `text` to `path` so that a failure never leaves a part of it there
// nor harms what was there before: into a new file beside it, flushed to the
// disk and checked, then renamed over `path`. On failure the new file is
// removed and `error` says why, in one line. Every file of text the tool
// writes (worksheets, and the pages a PDF is printed from) goes through here.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& error);

// The folder part of `path` ("." when it has none), and a path beside
// `path` for a file of the tool's own: `path` + "." + `suffix` + a number
// unique to this process.
std::string FolderOf(const std::string& path);
std::string PathBeside(const std::string& path, const std::string& suffix);
