#pragma once
// The texts of dialog controls as the program keeps them: UTF-8 bytes, cut as a buffer of a given capacity
// (terminator included) would cut them.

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
    return text.size() < static_cast<std::size_t>(capacity) ? text : text.substr(0, capacity - 1);
}

} // namespace DialogControlText
