// The refusals of a state's options in French, as the teacher's page shows
// them: each one its own, with the options' names kept, and English unchanged
// after it.
#include "grid_options.h"
#include "language.h"
#include "sequence_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Returns the message EntryOptions leaves in error when it rejects the state. The scope is set up
// before the call, so the message is worded in the language asked for. An accepted state fails the
// test here, but the run goes on.
std::string Refusal(const std::vector<std::string>& state, Language language)
{
    LanguageScope scope(language);
    SequenceEntry entry;
    entry.state = state;
    GridOptions options;
    std::string error;
    EXPECT_FALSE(EntryOptions(entry, options, error));
    return error;
}

TEST(OptionLanguageTest, EveryRefusalOfAStateIsSaidInFrench)
{
    const std::vector<std::vector<std::string>> refused = {
        {"--size", "x"},         {"--transform", "fast"}, {"--threshold", "-3"}, {"--steps", "some"},
        {"--break-at", "3"},     {"--size"},              {"--break-pass=1"},    {"size"},
        {"--nonsense", "1"},     {"--seed", "3"},
    };
    for (const auto& state : refused)
    {
        const std::string english = Refusal(state, Language::English);
        const std::string french = Refusal(state, Language::French);
        EXPECT_NE(french, english) << english;
        for (const char* word : {"expected", "got", "unknown", "missing", "cannot"})
            EXPECT_EQ(french.find(word), std::string::npos) << french;
        // Cuts the option's name out of the state: "--break-pass=1" gives "--break-pass". Without
        // an equals sign, find returns npos and substr keeps the whole word.
        const std::string option = state[0].substr(0, state[0].find('='));
        // The bare "size" has no dashes, so its name isn't looked for in the French text.
        if (option.rfind("--", 0) == 0)
        {
            EXPECT_NE(french.find(option), std::string::npos) << french;
        }
        // Asked again after the French call, to catch a language that outlasts its scope.
        EXPECT_EQ(Refusal(state, Language::English), english);
    }
}
} // namespace
