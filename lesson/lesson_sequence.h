#pragma once

#include <string>
#include <vector>

// A lesson as a sequence of states, written by hand in a small text format:
//
//   # The chamfer transform in four slides
//   title: The grid
//   text:  The cells above the threshold form the object.
//   state: --size 15 --transform chamfer --mode step
//
//   title: After the forward pass
//   text:  Distances have run down and to the right.
//   state: --size 15 --transform chamfer --mode step --break-pass
//
// An entry is a title, a sentence ("text") and a state, one line each, in
// any order, and entries are parted by blank lines. A line that starts with
// white space goes on the line above it; a line that starts with '#' is a
// comment. A state is written as dervanel-grid's options that set the grid,
// the transform and the step (words parted by spaces; a word with spaces in
// it in single or double quotes).

struct SequenceEntry
{
    int line = 0; // where the entry starts, for messages
    std::string title;
    std::string text;
    std::vector<std::string> state; // the state's words
};

// Entries a sequence may hold, and the length of a field.
constexpr int MaxSequenceEntries = 200;
constexpr std::size_t MaxSequenceFieldLength = 2000;

// Reads a sequence; false, with `error` naming the line ("line 7: ...") and
// `entries` as they were, for a malformed one.
bool ParseLessonSequence(const std::string& text, std::vector<SequenceEntry>& entries, std::string& error);

// A title as a file name's part: lower-case letters and digits, the rest
// turned into single hyphens, at most 40 characters ("the-first-pass").
std::string TitleSlug(const std::string& title);
