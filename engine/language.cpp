/*
 * Turns the program's English texts into the current language. A text is looked up by its exact
 * English wording, and one with conversions has its values put in only after the lookup; Shown is
 * a separate last stage, which repeats the finished text in Doubled. These functions read one
 * shared setting at the moment they are called, so the language must be set before a text is made.
 * The French lookup is built from the table when it is first needed and then kept. FillIn and
 * ConversionsOf read conversions through the same helper, so they agree on what counts as one.
 */
#include "language.h"

#include <string_view>
#include <unordered_map>

namespace
{
// The setting the lookups consult at each call. Changing it does not touch texts already handed
// out: whoever keeps a text across a change has to ask for it again.
Language current = Language::English;

// An index over the French table, so that a lookup does not walk the whole table. The keys are
// views of the table's own literals, not copies, which works because those literals last as long
// as the program.
const std::unordered_map<std::string_view, const char*>& FrenchByEnglish()
{
    // A function-local static is initialised on the first call only, so a run that stays in
    // English never builds the index.
    static const auto table = [] {
        std::unordered_map<std::string_view, const char*> map;
        std::size_t count = 0;
        const TextPair* pairs = FrenchTable(count);
        // emplace leaves an existing key alone: if an English text stood in the table twice, the
        // first entry would win and the second have no effect.
        for (std::size_t i = 0; i < count; ++i)
            map.emplace(pairs[i].english, pairs[i].translated);
        return map;
    }();
    // The reference stays good for the whole run, and the map is const once built, so the
    // iterators and views taken from it do not go stale.
    return table;
}

// Where the conversion at `at` ends (%[flags][width][.precision][length]letter),
// or `at` itself when the percent sign starts none, as in "41 % too far" (no
// text of the program uses the space flag).
std::size_t ConversionEnd(const char* text, std::size_t at)
{
    // Each part is skipped in the order printf sets, and only the closing letter decides. For
    // "%05.1f" at 0 the flag 0, the width 5, the precision .1 and the letter f are passed in turn,
    // and the result is 6. For "%%" the second sign is no conversion letter, so the result is
    // `at`.
    std::size_t i = at + 1;
    // A space must stay out of this set. With it, the plain words "7.7 % longer" would be read as
    // the conversion "% lo", and the French "% plus" as "% p", and a value would be put in the
    // middle of the sentence.
    while (text[i] != '\0' && std::string_view("-+#0").find(text[i]) != std::string_view::npos)
        ++i;
    // Only digits count as a width; a width given as "*" makes the whole sequence plain text. A
    // leading 0 has already been taken as a flag, which does not change where the conversion ends.
    while (text[i] >= '0' && text[i] <= '9')
        ++i;
    // The digits after the point may be missing, as in "%.f", which is still a conversion.
    if (text[i] == '.')
        for (++i; text[i] >= '0' && text[i] <= '9';)
            ++i;
    // Any run of these letters passes, so "%zu" and "%lld" are both recognised; whether the
    // combination makes sense is not checked.
    while (text[i] != '\0' && std::string_view("hlzj").find(text[i]) != std::string_view::npos)
        ++i;
    // A text that ends before the letter, such as "50 %" or "%5", starts no conversion. Returning
    // `at` tells the caller so without a second result, as a real conversion ends at least two
    // places further on.
    return text[i] != '\0' && std::string_view("diouxXfFeEgGcsp").find(text[i]) != std::string_view::npos ? i + 1
                                                                                                         : at;
}

// Copies the format, putting the next argument in place of each conversion: "%s x %s" with "20"
// and "30" gives "20 x 30". Flags, width and precision are dropped with the conversion, so the
// caller must have formatted the number already. Arguments go in as they are and are not scanned
// again, so a percent sign within one survives.
std::string FillIn(const char* format, std::initializer_list<std::string> args)
{
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; format[i] != '\0';)
    {
        // An `end` equal to `i` means a plain character, be it an ordinary letter or a percent
        // sign that starts no conversion.
        const std::size_t end = format[i] == '%' ? ConversionEnd(format, i) : i;
        // The doubled sign has to be tested before the plain case: ConversionEnd does not take it
        // for a conversion, so it would otherwise be copied as two percent signs.
        if (format[i] == '%' && format[i + 1] == '%')
        {
            out += '%';
            i += 2;
        }
        else if (end == i)
            out += format[i++];
        else
        {
            // With too few arguments the remaining conversions vanish from the text; surplus
            // arguments are ignored.
            if (next != args.end())
                out += *next++;
            // The jump happens with or without an argument, so the conversion's own characters
            // never reach the output.
            i = end;
        }
    }
    return out;
}
} // namespace

void SetLanguage(Language language) { current = language; }
Language CurrentLanguage() { return current; }

// The whole text has to match an entry byte for byte, leading spaces and punctuation included. A
// text without an entry comes back as the caller's own pointer, so it lives only as long as the
// caller's text does; a text found points into the table.
const char* Translated(const char* english)
{
    // Null and empty texts leave before the lookup, which builds a string_view and so must not be
    // given null. Doubled leaves here as well, its texts staying English until Shown repeats them.
    if (current != Language::French || english == nullptr || english[0] == '\0')
        return english;
    const auto& table = FrenchByEnglish();
    const auto found = table.find(english);
    return found == table.end() ? english : found->second;
}

// The result is copied into a new string before the call returns, so it is independent of
// `english` even when no entry was found and the inner call gave back that string's own
// characters.
std::string Translated(const std::string& english) { return Translated(english.c_str()); }

// Translates the pattern first and fills it afterwards. The order matters: the table knows "Cell
// (%s, %s)", not "Cell (3, 4)", so a text filled beforehand would stay English. Arguments are not
// translated here; a word passed as one, such as a neighbour's name, must have been through
// Translated already.
std::string Filled(const char* english, std::initializer_list<std::string> args)
{
    return FillIn(Translated(english), args);
}

// Meant to be applied once, to the finished text. A second pass over its own result would take
// that as a new text and double it again: "Seed" gives "Seed Seed", and that would give four
// words.
const char* Shown(const char* text)
{
    // Outside Doubled the caller's own pointer comes back and nothing is stored, so the text lives
    // as long as the caller keeps it.
    if (current != Language::Doubled || text == nullptr || text[0] == '\0')
        return text;
    // Node-based: a text once made keeps its place as others are added. Only
    // the page's tests of long texts use this language, so every text they
    // see is kept.
    static std::unordered_map<std::string, std::string> doubled;
    // The key is a copy of the text, so the caller's buffer may go afterwards. One lookup both
    // finds an earlier text and makes room for a new one, whose value starts empty.
    auto [at, added] = doubled.try_emplace(text);
    // The value is written only the first time. Rewriting it for a repeated text could move its
    // characters and spoil the pointers handed out before.
    if (added)
        at->second = at->first + " " + at->first;
    return at->second.c_str();
}

// Works on its own copy and changes each point it finds, so it must be given the number alone:
// "1.5" becomes "1,5", but a sentence would lose its full stop as well. Doubled keeps the point,
// as its texts are English.
std::string LocalNumber(std::string number)
{
    if (current == Language::French)
        for (char& c : number)
            if (c == '.')
                c = ',';
    return number;
}

// Walks the text as FillIn does but keeps the conversions instead of the words between them.
// Comparing the results for an English text and its translation shows whether the values will land
// in the right places, since FillIn hands them out purely by position.
std::string ConversionsOf(const char* text)
{
    std::string conversions;
    for (std::size_t i = 0; text[i] != '\0';)
    {
        const std::size_t end = text[i] == '%' ? ConversionEnd(text, i) : i;
        // A doubled percent sign takes no argument, so it leaves no trace in the result: "over %s
        // %%" gives "%s". "41 % too far" gives an empty string.
        if (text[i] == '%' && text[i + 1] == '%')
            i += 2;
        else if (end == i)
            ++i;
        else
        {
            // The conversion is kept whole, with flags, width and precision, so "%5.1f" and "%f"
            // compare as different although FillIn would treat them alike.
            conversions.append(text + i, end - i);
            i = end;
        }
    }
    return conversions;
}
