// The wxWidgets side of StringUtils: stored texts handed to the user interface.
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <wx/string.h>
#include <wx/strconv.h>

namespace StringUtils {

wxString toWXString(const std::string& text)
{
    const wxString decoded = wxString::FromUTF8(text.data(), text.size());
    if (!decoded.empty() || text.empty())
        return decoded;
    static const wxCSConv windows1252(wxFONTENCODING_CP1252);
    return wxString(text.data(), windows1252, text.size());
}

wxString loadWXString(unsigned int id)
{
    return toWXString(loadString(id));
}

} // namespace StringUtils
