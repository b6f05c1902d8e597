/*
 * Turns a hand-written lesson text into a list of checked entries, and a title into part of a file
 * name. ParseLessonSequence goes line by line and gathers fields in one Reading; a blank line or
 * the end of the text hands it to Finish, which checks it, splits the state into words, stores the
 * entry and starts afresh. The first problem ends the parse with a message. The caller's list is
 * replaced only when the whole text has been read without one.
 */
#include "lesson_sequence.h"

#include "language.h"

#include <cctype>

namespace
{
std::string At(int line) { return Filled("line %s: ", {std::to_string(line)}); }

// An empty line is blank too. The cast is needed because isspace is undefined for negative values,
// which the bytes of accented letters can be.
bool IsBlank(const std::string& line)
{
    for (char c : line)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string Trim(const std::string& text)
{
    size_t from = 0, to = text.size();
    while (from < to && std::isspace(static_cast<unsigned char>(text[from])))
        ++from;
    while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1])))
        --to;
    return text.substr(from, to - from);
}

// The words of a state; false with `error` for an unclosed quote.
bool SplitWords(const std::string& text, std::vector<std::string>& words, std::string& error)
{
    words.clear();
    size_t i = 0;
    while (i < text.size())
    {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i == text.size())
            break;
        std::string word;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
        {
            // A quoted part joins whatever touches it: --name='a b' gives the one word --name=a b.
            // There are no escapes, but either kind of quote may stand inside the other. An empty
            // pair gives an empty word.
            if (text[i] == '\'' || text[i] == '"')
            {
                const char quote = text[i];
                const size_t close = text.find(quote, i + 1);
                if (close == std::string::npos)
                {
                    error = Translated(quote == '"' ? "the state has an unclosed double quote"
                                                    : "the state has an unclosed single quote");
                    return false;
                }
                word += text.substr(i + 1, close - i - 1);
                i = close + 1;
            }
            else
                word += text[i++];
        }
        words.push_back(word);
    }
    return true;
}

// An entry being read, with the line of each field it has.
struct Reading
{
    SequenceEntry entry;
    // Zero means the field has not been seen, which works because lines are counted from 1.
    int titleLine = 0, textLine = 0, stateLine = 0;
    std::string stateText;
    // Points into this same object, so a copy of a Reading would still point at the original's
    // field.
    std::string* last = nullptr; // the field a continuation line goes on

    bool Started() const { return entry.line != 0; }
};

// Moves a complete entry into the list and resets the Reading, which also clears its last field.
// On failure the Reading is left as it is, since the parse ends there.
bool Finish(Reading& r, std::vector<SequenceEntry>& entries, std::string& error)
{
    const char* missing = r.titleLine == 0 ? "title" : r.textLine == 0 ? "text" : r.stateLine == 0 ? "state" : nullptr;
    if (missing)
    {
        error = At(r.entry.line) +
                Filled("the entry has no %s (each entry needs a title, a text and a state)", {missing});
        return false;
    }
    // The state is split here and not as its line is read, because continuation lines may add to
    // it: a quote may open on one line and close on the next.
    if (!SplitWords(r.stateText, r.entry.state, error))
    {
        error = At(r.stateLine) + error;
        return false;
    }
    if (r.entry.state.empty())
    {
        error = At(r.stateLine) +
                Translated("the state is empty (write the options that set it, such as --mode step --steps 40)");
        return false;
    }
    // Checked before the entry is added, so the 200th is taken and the 201st refused.
    if (static_cast<int>(entries.size()) >= MaxSequenceEntries)
    {
        error = At(r.entry.line) +
                Filled("a sequence holds at most %s entries", {std::to_string(MaxSequenceEntries)});
        return false;
    }
    entries.push_back(r.entry);
    r = Reading{};
    return true;
}
} // namespace

bool ParseLessonSequence(const std::string& text, std::vector<SequenceEntry>& out, std::string& error)
{
    std::vector<SequenceEntry> entries;
    Reading r;
    int lineNumber = 0;
    size_t pos = 0;
    // The <= gives a text that ends in a newline one last, empty line, which finishes the entry
    // above it.
    while (pos <= text.size())
    {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // Accepts files with CR LF line ends; without this the check below would refuse the '\r'
        // as a control character.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Comes before comments are skipped, so it holds for them too. Bytes from 0x80 up pass,
        // thanks to the unsigned cast.
        for (char c : line)
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            {
                error = At(lineNumber) + Translated("a control character; a sequence is plain text");
                return false;
            }

        if (IsBlank(line))
        {
            // Of several blank lines in a row only the first finishes an entry; the others find
            // none started.
            if (r.Started() && !Finish(r, entries, error))
                return false;
            continue;
        }
        // Leaves the Reading alone, so a comment may stand between a field and its continuation. A
        // '#' after white space is not a comment but text.
        if (line[0] == '#')
            continue;
        if (std::isspace(static_cast<unsigned char>(line[0])))
        {
            // There is no field before an entry's first one, nor just after a blank line.
            if (!r.last)
            {
                error = At(lineNumber) +
                        Translated("a line that starts with a space goes on a field above it, and there is none");
                return false;
            }
            *r.last += " " + Trim(line);
            if (r.last->size() > MaxSequenceFieldLength)
            {
                error = At(lineNumber) +
                        Filled("the field is longer than %s characters", {std::to_string(MaxSequenceFieldLength)});
                return false;
            }
            continue;
        }
        // Only the first colon parts key from value, so "title: Step 2: back" has the value "Step
        // 2: back". Without a colon the key is empty and falls through to the error below.
        const size_t colon = line.find(':');
        const std::string key = colon == std::string::npos ? "" : Trim(line.substr(0, colon));
        const std::string value = colon == std::string::npos ? "" : Trim(line.substr(colon + 1));
        std::string* field = nullptr;
        int* fieldLine = nullptr;
        if (key == "title")
            field = &r.entry.title, fieldLine = &r.titleLine;
        else if (key == "text")
            field = &r.entry.text, fieldLine = &r.textLine;
        else if (key == "state")
            field = &r.stateText, fieldLine = &r.stateLine;
        else
        {
            error = At(lineNumber) + Translated("expected 'title:', 'text:' or 'state:' at the start of the line");
            return false;
        }
        if (*fieldLine != 0)
        {
            error = At(lineNumber) + Filled("a second %s in one entry (a blank line ends an entry)", {key});
            return false;
        }
        if (value.empty())
        {
            error = At(lineNumber) + Filled("the %s is empty", {key});
            return false;
        }
        if (value.size() > MaxSequenceFieldLength)
        {
            error = At(lineNumber) +
                    Filled("the field is longer than %s characters", {std::to_string(MaxSequenceFieldLength)});
            return false;
        }
        // The entry starts at its first accepted field, whichever of the three that is.
        if (!r.Started())
            r.entry.line = lineNumber;
        *field = value;
        *fieldLine = lineNumber;
        r.last = field;
    }
    // A text without a final newline leaves its last entry still open here.
    if (r.Started() && !Finish(r, entries, error))
        return false;
    if (entries.empty())
    {
        error = Translated("the sequence has no entries");
        return false;
    }
    out = std::move(entries);
    return true;
}

// Only ASCII letters and digits are kept. Every run of other bytes, such as those of an accented
// letter, becomes one hyphen, and none is put at the start: "After: the 2nd pass" gives
// "after-the-2nd-pass".
std::string TitleSlug(const std::string& title)
{
    std::string slug;
    for (char c : title)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x80 && std::isalnum(u))
            slug += static_cast<char>(std::tolower(u));
        else if (!slug.empty() && slug.back() != '-')
            slug += '-';
        // Each turn adds at most one character, so the length stops at exactly 40. The cut can
        // fall just after a hyphen, which the loop below removes.
        if (slug.size() >= 40)
            break;
    }
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    return slug.empty() ? "entry" : slug;
}
