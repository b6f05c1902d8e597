#pragma once

// The language the page core writes its texts in. Every text is written in
// English where it is made, and goes through Translated or Filled on its way
// out; in English both give it back as it is, so the window and the tool,
// which never set a language, say exactly what they always said.

#include <cstddef>
#include <initializer_list>
#include <string>

enum class Language
{
    English,
    French,
    Doubled, // every text the page shows twice, a space between: for its tests of long texts
};

// The language of every text made from now on; English until set.
void SetLanguage(Language language);
Language CurrentLanguage();

// `english` in the current language: the table's text, or `english` itself
// when the table has none (a text that is the same in both, such as "3-4").
// Doubled writes its texts in English until they leave (Shown). The pointer
// stays valid for as long as the program runs.
const char* Translated(const char* english);
std::string Translated(const std::string& english);

// `english` in the current language with each of its conversions (%s, %i,
// ...) replaced, in order, by the next of `args`, already written as text;
// "%%" is a percent sign.
std::string Filled(const char* english, std::initializer_list<std::string> args);

// A text as it leaves the core for the page: itself, or in Doubled itself
// twice with a space between, so that each text the page shows is doubled
// once, however it was put together. Valid for as long as the program runs.
const char* Shown(const char* text);

// A number written with a decimal point ("1.5"), with the current language's
// decimal mark: "1,5" in French.
std::string LocalNumber(std::string number);

// The conversions of a text, in order ("%s%i" for "at %s, %i cells"): the
// same in every language's text of one entry.
std::string ConversionsOf(const char* text);

// One entry of a language's table.
struct TextPair
{
    const char* english;
    const char* translated;
};

// The French table, for its tests.
const TextPair* FrenchTable(std::size_t& count);

// Sets a language for as long as it lives, then puts the one before back.
class LanguageScope
{
public:
    explicit LanguageScope(Language language) : m_before(CurrentLanguage()) { SetLanguage(language); }
    ~LanguageScope() { SetLanguage(m_before); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    Language m_before;
};
