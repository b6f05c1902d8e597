/*
 * Turns the words of one sequence entry into tool options: each word that starts with "--" is
 * checked against a fixed list first, and only then does the whole entry go to the option parser.
 */
#include "sequence_state.h"

#include "int_text.h"
#include "language.h"

namespace
{
bool BelongsToAState(const std::string& word)
{
    static const char* const Allowed[] = {"--size",  "--input", "--threshold", "--transform",      "--mode",
                                          "--steps", "--grey",  "--picture",   "--exact",          "--error",
                                          "--break-at", "--break-on-change",   "--break-pass", "--mask"};
    // Without a "=", find gives npos and the whole word is compared; "--size=8" is cut to
    // "--size".
    const std::string name = word.substr(0, word.find('='));
    for (const char* allowed : Allowed)
        if (name == allowed)
            return true;
    return false;
}
} // namespace

bool EntryOptions(const SequenceEntry& entry, GridOptions& state, std::string& error)
{
    for (const std::string& word : entry.state)
        if (word.rfind("--", 0) == 0 && !BelongsToAState(word))
        {
            error = Filled("%s cannot be part of a state (a state sets the grid, the transform and the step)",
                           {QuoteForMessage(word)});
            return false;
        }
    state = GridOptions{};
    return ParseGridOptions(entry.state, state, error);
}
