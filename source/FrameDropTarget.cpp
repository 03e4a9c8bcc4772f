#include "source/FrameDropTarget.h"

#include "source/FrameWind.h"

#include <string>
#include <vector>

bool FrameDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names)
{
    std::vector<std::string> paths;
    for (const wxString& name : names)
        paths.push_back(name.utf8_string());
    mFrame.openDroppedFiles(paths);
    return true;
}
