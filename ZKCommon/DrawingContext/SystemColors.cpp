#include "ZKCommon/DrawingContext/SystemColors.h"

#include <array>
#include <memory>

#include <wx/settings.h>

namespace system_colors_detail {

bool isKnownIndex(int index)
{
    return index >= 0 && index < wxSYS_COLOUR_MAX;
}

} // namespace system_colors_detail

namespace gdi {

std::uint32_t getSysColor(int index)
{
    if (!system_colors_detail::isKnownIndex(index))
        return 0;
    const wxColour colour = wxSystemSettings::GetColour(static_cast<wxSystemColour>(index));
    return static_cast<std::uint32_t>(colour.Red()) | static_cast<std::uint32_t>(colour.Green()) << 8 |
           static_cast<std::uint32_t>(colour.Blue()) << 16;
}

HBRUSH getSysColorBrush(int index)
{
    static std::array<std::unique_ptr<Brush>, wxSYS_COLOUR_MAX> brushes;
    if (!system_colors_detail::isKnownIndex(index))
        return nullptr;
    std::unique_ptr<Brush>& brush = brushes[static_cast<std::size_t>(index)];
    if (!brush) {
        LOGBRUSH description;
        description.lbStyle = BS_SOLID;
        description.lbColor = getSysColor(index);
        brush = std::make_unique<Brush>(description, true);
    }
    return brush.get();
}

} // namespace gdi
