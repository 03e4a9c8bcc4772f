#include "ZKModel/Snapping/SnappingHelper.h"

#include <algorithm>
#include <array>
#include <limits>

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"

namespace snapping_helper_detail {
SnapObject const* asSnapObject(Line const* line)
{
    return dynamic_cast<SnapObject const*>(line);
}

SnappingExtensionLine* asExtensionLine(std::shared_ptr<SnappingExtension> const& extension)
{
    return dynamic_cast<SnappingExtensionLine*>(extension.get());
}
} // namespace snapping_helper_detail

std::optional<location> SnappingHelper::getSnapToPointFromLineList(std::vector<Line*> const& lines, SnapFilter kind,
                                                                   location const& from, double tolerance)
{
    std::optional<location> best;
    double bestSquare = std::numeric_limits<double>::max();
    for (Line const* line : lines) {
        SnapObject const* segment = snapping_helper_detail::asSnapObject(line);
        if (!segment)
            continue;
        const std::optional<location> answer = segment->getSnapToPoint2D(kind, from, tolerance);
        if (answer && answer->distSquare(from) < bestSquare) {
            bestSquare = answer->distSquare(from);
            best = answer;
        }
    }
    return best;
}

SnappingHelper::ExtensionList SnappingHelper::getSnapExtensionsFromLineList(std::vector<Line*> const& lines,
                                                                           SnapFilter kind, location const& from)
{
    ExtensionList result;
    for (Line const* line : lines) {
        SnapObject const* segment = snapping_helper_detail::asSnapObject(line);
        if (!segment)
            continue;
        ExtensionList answer = segment->getSnapExtensions2D(kind, from);
        if (answer.empty())
            continue;
        if (result.empty()) {
            result = std::move(answer);
            continue;
        }
        SnappingExtensionLine* first = snapping_helper_detail::asExtensionLine(result.front());
        SnappingExtensionLine const* other = snapping_helper_detail::asExtensionLine(answer.front());
        if (first && other)
            first->combineWithOtherExtensionLine(*other);
    }
    return result;
}

bool SnappingHelper::isOneOrMoreObjectSnapOn()
{
    PrefSet& settings = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    if (!settings.getValue<bool>(prefObjectSnappingEnabled))
        return false;
    constexpr std::array<prefs, 10> kObjectSnaps = {
        prefCadSnapToEndPoints,   prefCadSnapToMidPoints,     prefCadSnapToCenter,
        prefCadSnapToQuadrant,    prefCadSnapToObject,        prefCadSnapToPoints,
        prefCadSnapToIntersections, prefCadSnapToTangents,    prefCadSnapToPerpendicular,
        prefCadSnapToOrthogonal};
    return std::any_of(kObjectSnaps.begin(), kObjectSnaps.end(),
                       [&settings](prefs id) { return settings.getValue<bool>(id); });
}

bool SnappingHelper::isEndPointObjectSnapOn()
{
    PrefSet& settings = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return settings.getValue<bool>(prefObjectSnappingEnabled) && settings.getValue<bool>(prefCadSnapToEndPoints);
}
