#pragma once

#include <string>
#include <string_view>

enum class IntParse { Ok, NotAnInteger, OutOfRange };

// Reads a whole decimal integer: an optional sign, then digits and nothing
// else. `value` is written only on success.
IntParse ParseWholeInt(std::string_view text, int& value);

// A piece of user input put in quotes for a one-line message: control bytes
// become '?' so the message stays on one line, and long input is cut short.
std::string QuoteForMessage(std::string_view text);

// A file name in quotes as the tool prints it among its results: whole, with
// control characters (C0, DEL and, in UTF-8, C1) escaped as \n, \t, \r or
// \xHH and a backslash doubled, so no byte of it can steer the terminal.
std::string QuoteFileName(std::string_view name);

// Appends the decimal form of `value`, without going through a stream: the
// tool prints millions of numbers for the largest grids.
void AppendInt(std::string& out, int value);

// Writes the decimal form of `value` to `buffer` (at least 12 bytes) and
// returns its length.
int FormatInt(char* buffer, int value);
