#pragma once
// KeywordInserter: the fixed table of keyword macros (client and designer details, file, scale, page, room,
// date and time values) and special characters that the text editors offer for insertion and that macro
// resolution recognises before any other name. Each entry's text is the string-table text of its command
// number; the menu shows the text of the number + 1000.

#include <cstdint>
#include <map>
#include <string>

class KeywordInserter
{
public:
    struct command
    {
        std::string text;
        std::int32_t id = 0;
        bool enabled = true;
    };

    // The table by command number, every entry enabled; built on first use (safely from any thread) and kept.
    // A number without a string-table text keeps its entry with an empty text.
    static const std::map<std::int32_t, command>& getCommandTable();
};
