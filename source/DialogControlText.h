#pragma once
// The texts of dialog controls as the program keeps them: UTF-8 bytes, cut as a buffer of a given capacity
// (terminator included) would cut them, but never inside a UTF-8 sequence.

#include <wx/string.h>

#include <string>

namespace DialogControlText {

inline std::string fromWX(const wxString& text)
{
    return std::string(text.utf8_str());
}

inline std::string cut(const std::string& text, int capacity)
{
    if (capacity <= 0)
        return {};
    if (text.size() < static_cast<std::size_t>(capacity))
        return text;
    std::size_t length = static_cast<std::size_t>(capacity - 1);
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return text.substr(0, length);
}

} // namespace DialogControlText
