#include "language.h"

#include <string_view>
#include <unordered_map>

namespace
{
Language current = Language::English;

const std::unordered_map<std::string_view, const char*>& FrenchByEnglish()
{
    static const auto table = [] {
        std::unordered_map<std::string_view, const char*> map;
        std::size_t count = 0;
        const TextPair* pairs = FrenchTable(count);
        for (std::size_t i = 0; i < count; ++i)
            map.emplace(pairs[i].english, pairs[i].translated);
        return map;
    }();
    return table;
}

// Where a conversion ends: past its flags, width, precision, length and letter.
std::size_t ConversionEnd(const char* text, std::size_t at)
{
    std::size_t i = at + 1;
    while (text[i] != '\0' && std::string_view("-+ #0123456789.lhzjt").find(text[i]) != std::string_view::npos)
        ++i;
    return text[i] == '\0' ? i : i + 1;
}

std::string FillIn(const char* format, std::initializer_list<std::string> args)
{
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; format[i] != '\0';)
    {
        if (format[i] != '%')
            out += format[i++];
        else if (format[i + 1] == '%')
        {
            out += '%';
            i += 2;
        }
        else
        {
            if (next != args.end())
                out += *next++;
            i = ConversionEnd(format, i);
        }
    }
    return out;
}
} // namespace

void SetLanguage(Language language) { current = language; }
Language CurrentLanguage() { return current; }

const char* Translated(const char* english)
{
    if (english == nullptr || english[0] == '\0')
        return english;
    switch (current)
    {
    case Language::English: return english;
    case Language::French:
    {
        const auto& table = FrenchByEnglish();
        const auto found = table.find(english);
        return found == table.end() ? english : found->second;
    }
    case Language::Doubled:
    {
        // Node-based: a text once made keeps its place as others are added.
        static std::unordered_map<std::string, std::string> doubled;
        auto [at, added] = doubled.try_emplace(english);
        if (added)
            at->second = std::string(english) + " " + english;
        return at->second.c_str();
    }
    }
    return english;
}

std::string Translated(const std::string& english) { return Translated(english.c_str()); }

std::string Filled(const char* english, std::initializer_list<std::string> args)
{
    if (current == Language::Doubled && english[0] != '\0')
    {
        const std::string once = FillIn(english, args);
        return once + " " + once;
    }
    return FillIn(Translated(english), args);
}

std::string LocalNumber(std::string number)
{
    if (current == Language::French)
        for (char& c : number)
            if (c == '.')
                c = ',';
    return number;
}

std::string ConversionsOf(const char* text)
{
    std::string conversions;
    for (std::size_t i = 0; text[i] != '\0';)
    {
        if (text[i] != '%')
            ++i;
        else if (text[i + 1] == '%')
            i += 2;
        else
        {
            const std::size_t end = ConversionEnd(text, i);
            conversions.append(text + i, end - i);
            i = end;
        }
    }
    return conversions;
}
