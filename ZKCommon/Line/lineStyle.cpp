#include "ZKCommon/Line/lineStyle.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Thread/BooleanPreferences.h"

namespace line_style_detail {

const char* const kUnused = "unused";
// The resolution at which the library preview lays one repetition of a pattern across its line.
constexpr double kPreviewDPI = 96;
// The inset of the preview line from each side of its rectangle, in pixels.
constexpr long kPreviewInset = 5;
// The scale of text heights without thick lines.
constexpr double kThinLineScale = 96;
constexpr bool kThickLinesDefault = true;
constexpr double kNearlyEqualFactor = 1000;

bool nearlyEqual(double a, double b)
{
    return isNearlyEqual(a, b, kNearlyEqualFactor);
}

// The text piece of width 2h fits between gaps before and after it of these lengths.
bool textFitsBetween(double halfWidth, double before, double after)
{
    double const h = std::fabs(halfWidth);
    double const b = std::fabs(before);
    double const a = std::fabs(after);
    return (nearlyEqual(h, b) && nearlyEqual(h, a)) || (h < b && h < a);
}

} // namespace line_style_detail

lineStyle::lineStyle() : name(line_style_detail::kUnused), description(line_style_detail::kUnused)
{
}

lineStyle::~lineStyle() = default;

lineStyle* lineStyle::makeCopy() const
{
    return new lineStyle(*this);
}

void lineStyle::displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool)
{
    long const middle = (rectangle.top + rectangle.bottom) / 2;
    tPoint<double> start{static_cast<double>(rectangle.left + line_style_detail::kPreviewInset),
                         static_cast<double>(middle)};
    tPoint<double> end{static_cast<double>(rectangle.right - line_style_detail::kPreviewInset),
                       static_cast<double>(middle)};
    context.setLineStyleDPI(line_style_detail::kPreviewDPI);
    double const lineLength = end.x - start.x;
    double const patternLength = spec.getInchLength() * context.getPixelsPerInch().x;
    // A negative or undefined scale would make the context cut the line for ever.
    if (!(lineLength > 0) || !(patternLength > 0) || !std::isfinite(lineLength / patternLength))
        return;
    context.setLineWeightScale(lineLength / patternLength);
    context.setLineStylePreview(true);
    context.deviceLine(*this, start, end, false, false, false);
}

LibraryTypeBit lineStyle::getLibraryTypeBit() const
{
    return kLibraryTypeBit;
}

std::vector<libType> lineStyle::getLibraryTypes() const
{
    return {kLibraryType};
}

std::string lineStyle::getLibraryName() const
{
    return {};
}

void lineStyle::setLibraryName(const std::string&)
{
}

bool lineStyle::canAddToLibrary() const
{
    return true;
}

bool lineStyle::canEditInLibrary() const
{
    return true;
}

int lineStyle::getTypeNameId() const
{
    return kTypeNameId;
}

bool lineStyle::accept(BaseVisitor& guest)
{
    if (visitAs(*this, guest))
        return true;
    return guest.catchAll() && LibraryObject::accept(guest);
}

bool lineStyle::accept(BaseVisitor& guest) const
{
    if (visitAs(*this, guest))
        return true;
    return guest.catchAll() && LibraryObject::accept(guest);
}

baseIOStream& lineStyle::read(baseIOStream& stream)
{
    int const version = stream.getVersion();
    if (version > lastVersionWithoutIdentity)
        LibraryObject::read(stream);
    bool const solidFlagLast = version <= lastVersionWithSolidFlagLast;
    if (solidFlagLast)
        spec.readSegments(stream);
    else
        spec.read(stream);
    stream.readString(name);
    stream.readString(description);
    if (solidFlagLast)
        spec.readIsSolid(stream);
    return stream;
}

baseIOStream& lineStyle::write(baseIOStream& stream)
{
    LibraryObject::write(stream);
    spec.write(stream);
    stream.writeString(name);
    stream.writeString(description);
    return stream;
}

std::int16_t lineStyle::which() const
{
    return kStreamType;
}

void lineStyle::acadConvert(const drawingContext&)
{
    std::vector<lineSegment>& segments = spec.segments;
    // The end is taken afresh on every visit, so removed elements are never visited.
    for (std::size_t index = 1; index + 1 < segments.size(); ++index)
        if (convertTextPiece(index))
            --index; // the text piece moved into the removed gap's place; go on after it
}

bool lineStyle::convertTextPiece(std::size_t index)
{
    std::vector<lineSegment>& segments = spec.segments;
    lineSegment& piece = segments[index];
    lineSegment& before = segments[index - 1];
    lineSegment& after = segments[index + 1];
    // A NaN length counts as not positive.
    bool const betweenGaps = !(before.length > 0) && !(after.length > 0);
    if (!piece.isText() || !betweenGaps)
        return false;
    double const halfWidth = piece.length / 2;
    if (!line_style_detail::textFitsBetween(halfWidth, before.length, after.length))
        return false;

    before.length += halfWidth;
    after.length += halfWidth;
    bool const removeBefore = line_style_detail::nearlyEqual(before.length, 0);
    if (line_style_detail::nearlyEqual(after.length, 0))
        segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(index + 1));
    if (removeBefore)
        segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(index - 1));
    return removeBefore;
}

double lineStyle::getAdjustmentForFontThickness(const lineStyle& style, double lineScale, double scaleDPI)
{
    bool const thickLines = readBooleanPreference(prefThickLines, line_style_detail::kThickLinesDefault);
    double const scale = thickLines ? lineScale * scaleDPI : line_style_detail::kThinLineScale;
    return style.spec.getMaxFontHeight() * 1.1 * scale * 0.5;
}

bool operator==(const lineStyle& left, const lineStyle& right)
{
    return left.spec == right.spec;
}
