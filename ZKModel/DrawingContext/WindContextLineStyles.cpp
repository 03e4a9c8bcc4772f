// windContext: lines and arcs drawn with a line style. The pen is always solid; each line is cut here into
// the pieces of its pattern, which are then drawn as plain device segments, as chords of an arc, or as text.
#include "ZKModel/DrawingContext/WindContext.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "ZKCommon/DrawingContext/GDITypes.h"
#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/Clipping.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Line/lineStyleSet.h"
#include "ZKCommon/Preferences/PrefSet.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/DrawingContext/LineFontController.h"
#include "ZKModel/DrawingContext/figureData.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Pattern/PlanPatternTable.h"

namespace wind_context_line_styles_detail {

constexpr double kWalkTolerance = 0.00001;
constexpr double kSmallestPatternLength = 2.220446049250313e-13;
constexpr double kLargestPatternLength = DBL_MAX / 100;
constexpr double kEqualEndsTolerance = 1000 * DBL_EPSILON;
constexpr double kVerticalTolerance = 10 * DBL_EPSILON;
constexpr double kMoreHorizontalMargin = 0.0001;
constexpr double kDefaultEndcapLength = 0.0625;
constexpr double kShortestCappedFigure = 1.0;
constexpr double kTextFitShare = 0.95;
constexpr double kLargestChordDegrees = 6.0;
constexpr double kChordsPerInch = 1.0;
constexpr int kMaxChordsPerPiece = 80;

// One piece of a laid-out line: distances along the figure in device units.
struct StyledPiece {
    double from = 0;
    double to = 0;
    std::string text;
    double textHeight = 0;
    // The length the text needs: the element's length x resolution x pattern scale.
    double requiredLength = 0;
};

using PieceList = std::vector<StyledPiece>;

// Each renderer keeps its list between lines (no line allocates anew) and refuses re-entry. They belong to
// the thread that draws, so contexts drawing on other threads never share them.
struct RendererState {
    PieceList pieces;
    bool running = false;
};

thread_local RendererState straightRenderer;
thread_local RendererState arcRenderer;

class RendererGuard
{
public:
    explicit RendererGuard(RendererState& state) : mState(state), mEntered(!state.running)
    {
        if (mEntered) {
            mState.running = true;
            mState.pieces.clear();
        }
    }
    ~RendererGuard()
    {
        if (mEntered)
            mState.running = false;
    }
    RendererGuard(const RendererGuard&) = delete;
    RendererGuard& operator=(const RendererGuard&) = delete;
    bool entered() const { return mEntered; }
    PieceList& pieces() { return mState.pieces; }

private:
    RendererState& mState;
    bool mEntered;
};

class TransparencyGuard
{
public:
    explicit TransparencyGuard(drawingContext& context) : mContext(context), mWas(context.getTransparency())
    {
        mContext.setTransparency(true);
    }
    ~TransparencyGuard() { mContext.setTransparency(mWas); }
    TransparencyGuard(const TransparencyGuard&) = delete;
    TransparencyGuard& operator=(const TransparencyGuard&) = delete;

private:
    drawingContext& mContext;
    bool mWas;
};

windContext::PlanLineStyleSetAccess& planLineStyleSetAccess()
{
    static windContext::PlanLineStyleSetAccess access;
    return access;
}

bool nearlyEqual(double a, double b)
{
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= kEqualEndsTolerance * scale;
}

// Horizontal lines run rightward, vertical ones downward, all others downward on the screen.
bool endsOutOfOrder(const tPoint<double>& p, const tPoint<double>& q)
{
    if (nearlyEqual(p.y, q.y))
        return q.x < p.x;
    if (nearlyEqual(p.x, q.x))
        return q.y < p.y;
    return p.y > q.y;
}

// The unit vector along the segment pointing towards increasing x; up the screen for a vertical segment.
tPoint<double> readingDirectionOf(const tPoint<double>& from, const tPoint<double>& to)
{
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length == 0)
        return {1, 0};
    tPoint<double> direction{(to.x - from.x) / length, (to.y - from.y) / length};
    if (std::fabs(direction.x) < kVerticalTolerance)
        return {0, -1};
    if (direction.x < 0)
        direction = {-direction.x, -direction.y};
    return direction;
}

double endcapLength()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    if (!prefs.contains(prefLineEndcapLength))
        return kDefaultEndcapLength;
    return prefs.getValue<double>(prefLineEndcapLength);
}

// The scales a pattern is laid out with.
struct PatternScales {
    double resolution;
    double pattern;
    double space;
};

double trueLength(const lineStyle& style, const PatternScales& scales, std::size_t index)
{
    return style.spec.getTrueLength(scales.resolution, scales.pattern, scales.space, static_cast<unsigned>(index));
}

double patternLength(const lineStyle& style, const PatternScales& scales)
{
    double total = 0;
    for (std::size_t index = 0; index < style.spec.segments.size(); ++index)
        total += trueLength(style, scales, index);
    return std::max(total, 0.0);
}

// How far into the pattern the line starts, so that the pattern stays in step with the plan origin: the
// distance from where the line crosses the origin's vertical (or horizontal) to the line's start.
double patternPhase(const tPoint<double>& start, const tPoint<double>& direction, const tPoint<double>& origin,
                    double patternLen)
{
    if (!(std::fabs(patternLen) < kLargestPatternLength)) {
        error::assertionFailed(__FILE__, __LINE__, "std::abs(patLen) < DBL_MAX/100");
        return 0;
    }
    if (patternLen == 0)
        return 0;
    const bool moreHorizontal = std::fabs(direction.y) + kMoreHorizontalMargin < std::fabs(direction.x);
    const double travel = moreHorizontal ? (origin.x - start.x) / direction.x : (origin.y - start.y) / direction.y;
    const double distance = std::fabs(travel) * std::hypot(direction.x, direction.y);
    const double into = std::fmod(distance, patternLen);
    return travel < 0 ? into : patternLen - into;
}

// Whether a piece, mapped to the device, misses the clip rectangle entirely.
using PieceRejection = std::function<bool(double from, double to)>;

void addPiece(PieceList& pieces, const lineStyle& style, const PatternScales& scales, std::size_t index, double from,
              double to, const PieceRejection& rejected)
{
    const lineSegment& element = style.spec.segments[index];
    if (element.isGap() || (rejected && rejected(from, to)))
        return;
    pieces.push_back({from, to, element.text, element.height,
                      std::fabs(element.length) * scales.resolution * scales.pattern});
}

// Lays the pattern out along a figure of the length, starting `phase` into the pattern.
void layOutPattern(PieceList& pieces, const lineStyle& style, const PatternScales& scales, double length,
                   double phase, const PieceRejection& rejected)
{
    const std::size_t count = style.spec.segments.size();
    const double total = patternLength(style, scales);
    if (count == 0 || total <= 0)
        return;
    double offset = phase;
    while (offset < 0)
        offset += total;
    offset = std::fmod(offset, total);
    std::size_t index = 0;
    double position = trueLength(style, scales, 0);
    while (!(offset < position + kWalkTolerance) && index + 1 < count)
        position += trueLength(style, scales, ++index);
    const double finish = offset + length;
    if (length + kWalkTolerance < position - offset)
        position = finish;
    // A dash that ends where the line starts has nothing left to draw (a dot still draws its pixel).
    const bool dashUsedUp = trueLength(style, scales, index) > 0 && position - offset <= kWalkTolerance;
    if (offset <= position && !dashUsedUp)
        addPiece(pieces, style, scales, index, 0, position - offset, nullptr);
    while (!(finish <= position + kWalkTolerance)) {
        index = (index + 1) % count;
        const double next = std::min(position + trueLength(style, scales, index), finish);
        addPiece(pieces, style, scales, index, position - offset, next - offset, rejected);
        position = next;
    }
}

// Makes the zone [zoneFrom, zoneTo] at one end of the line solid.
void makeZoneSolid(PieceList& pieces, double zoneFrom, double zoneTo, bool atStart)
{
    std::erase_if(pieces, [&](const StyledPiece& piece) {
        return piece.from >= zoneFrom - kWalkTolerance && piece.to <= zoneTo + kWalkTolerance;
    });
    bool stretched = false;
    for (StyledPiece& piece : pieces) {
        const bool reaches = atStart ? piece.from < zoneTo : piece.to > zoneFrom;
        if (!reaches)
            continue;
        if (!piece.text.empty()) {
            (atStart ? zoneTo : zoneFrom) = atStart ? std::min(zoneTo, piece.from) : std::max(zoneFrom, piece.to);
            continue;
        }
        (atStart ? piece.from : piece.to) = atStart ? zoneFrom : zoneTo;
        stretched = true;
    }
    if (!stretched && zoneFrom < zoneTo)
        pieces.push_back({zoneFrom, zoneTo, {}, 0, 0});
}

void addEndPieces(PieceList& pieces, double length, double capLength, bool noEndCap, bool noStartCap)
{
    if ((noEndCap && noStartCap) || pieces.empty() || length <= kShortestCappedFigure)
        return;
    const double cap = std::min(length, capLength);
    if (!noStartCap)
        makeZoneSolid(pieces, 0, cap, true);
    if (!noEndCap)
        makeZoneSolid(pieces, length - cap, length, false);
}

tPoint<double> pointAlongSegment(const tPoint<double>& from, const tPoint<double>& to, double length, double distance)
{
    const double t = length > 0 ? distance / length : 0;
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

bool isTextShown(const StyledPiece& piece)
{
    return !piece.text.empty() && piece.to - piece.from >= kTextFitShare * piece.requiredLength;
}

long roundedPixel(double value) { return std::lround(value); }

bool samePixel(const tPoint<double>& a, const tPoint<double>& b)
{
    return roundedPixel(a.x) == roundedPixel(b.x) && roundedPixel(a.y) == roundedPixel(b.y);
}

// The characters of a UTF-8 text, a multi-byte sequence kept whole.
std::vector<std::string> charactersOf(const std::string& text)
{
    std::vector<std::string> characters;
    for (const char byte : text) {
        const bool continuation = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (continuation && !characters.empty())
            characters.back() += byte;
        else
            characters.emplace_back(1, byte);
    }
    return characters;
}

// A text piece bent onto an arc: one piece per character, each with the share of the piece that the
// character's width has in the text's width (equal shares when the text measures nothing).
PieceList splitIntoCharacters(const StyledPiece& piece, const std::function<double(const std::string&)>& widthOf)
{
    const std::vector<std::string> characters = charactersOf(piece.text);
    std::vector<double> widths;
    double total = 0;
    for (const std::string& character : characters) {
        widths.push_back(std::max(0.0, widthOf(character)));
        total += widths.back();
    }
    PieceList result;
    const double span = piece.to - piece.from;
    double at = piece.from;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const double share = total > 0 ? widths[i] / total : 1.0 / static_cast<double>(characters.size());
        result.push_back({at, at + span * share, characters[i], piece.textHeight, 0});
        at += span * share;
    }
    return result;
}

} // namespace wind_context_line_styles_detail

void windContext::setPlanLineStyleSetAccess(PlanLineStyleSetAccess access)
{
    wind_context_line_styles_detail::planLineStyleSetAccess() = std::move(access);
}

lineStyle windContext::whichLineStyle(unsigned short n)
{
    if (const AssociatedData* data = getAssociatedData()) {
        if (std::optional<lineStyle> own = data->lookupLineStyle(n))
            return *own;
    }
    if (getViewPtr() == nullptr)
        NullPointerRaiser::Throw("cvb", __FILE__, __LINE__);
    genPlanInfo* information = findGeneralPlanInfo(getViewDocument());
    if (information == nullptr)
        NullPointerRaiser::Throw("gpi", __FILE__, __LINE__);
    const auto& access = wind_context_line_styles_detail::planLineStyleSetAccess();
    const lineStyleSet* styles = access ? access(*information) : nullptr;
    if (styles == nullptr || styles->size() == 0)
        return lineStyle();
    return styles->getLineStyle(n);
}

void windContext::calculateLineStyleWidths(lineStyle& style)
{
    if (!style.spec.isTextLine())
        return;
    LineFontController fonts(*this);
    fonts.createFonts(style, vector(1, 0));
    const double xScale = std::fabs(getDevTrans().getScaleX());
    for (lineSegment& element : style.spec.segments) {
        if (!element.isText() || element.fontName.empty() || element.height <= 0)
            continue;
        fonts.setDisplayFont(element.height);
        element.length = fonts.getTextWidth(element.text, element.height) / getLineStyleDPI() / getPatternScale() * xScale;
    }
}

void windContext::deviceLine(tPoint<double>& from, tPoint<double>& to, bool noEndCap, bool noStartCap, bool third)
{
    const unsigned short styleNumber = getLineStyle();
    if (styleNumber == 0) {
        drawPlainSegment(from, to);
        return;
    }
    deviceLine(whichLineStyle(styleNumber), from, to, noEndCap, noStartCap, third);
}

void windContext::deviceLine(const lineStyle& style, tPoint<double>& from, tPoint<double>& to, bool noEndCap,
                             bool noStartCap, bool)
{
    namespace detail = wind_context_line_styles_detail;
    detail::RendererGuard renderer(detail::straightRenderer);
    if (!renderer.entered())
        return;
    if (style.spec.isSolid) {
        drawPlainSegment(from, to);
        return;
    }
    const tRect<double> clip = getDeviceClipRect();
    if (trivialReject(from, to, clip) || !(style.spec.getInchLength() > detail::kSmallestPatternLength))
        return;
    if (detail::endsOutOfOrder(from, to))
        std::swap(from, to);
    detail::TransparencyGuard transparency(*this);
    lineStyle laidOut = style;
    if (laidOut.spec.isTextLine()) {
        calculateLineStyleWidths(laidOut);
        laidOut.acadConvert(*this);
    }
    const tPoint<double> reading = detail::readingDirectionOf(from, to);
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const detail::PatternScales scales{getLineStyleDPI(), getPatternScale(), getSpaceScale()};
    const bool raw = getLineStylePreview();
    double phase = 0;
    if (!raw && length > 0) {
        const location origin = toDevice(location(0, 0));
        const tPoint<double> direction{(to.x - from.x) / length, (to.y - from.y) / length};
        phase = detail::patternPhase(from, direction, {origin.pGetx(), origin.pGety()},
                                     detail::patternLength(laidOut, scales));
    }
    detail::PieceRejection rejected;
    if (!getUseLineWeights()) {
        rejected = [&](double a, double b) {
            return trivialReject(detail::pointAlongSegment(from, to, length, a),
                                 detail::pointAlongSegment(from, to, length, b), clip);
        };
    }
    detail::layOutPattern(renderer.pieces(), laidOut, scales, length, phase, rejected);
    if (!raw) {
        const double cap = detail::endcapLength() * getLineWeightScale() * getLineStyleDPI();
        detail::addEndPieces(renderer.pieces(), length, cap, noEndCap, noStartCap);
    }
    drawLineStylePieces(laidOut, from, to, reading);
}

void windContext::drawLineStylePieces(const lineStyle& style, const tPoint<double>& from, const tPoint<double>& to,
                                      const tPoint<double>& readingDirection)
{
    namespace detail = wind_context_line_styles_detail;
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const detail::PieceList& pieces = detail::straightRenderer.pieces;
    std::unique_ptr<LineFontController> fonts;
    if (style.spec.isTextLine()) {
        fonts = std::make_unique<LineFontController>(*this);
        fonts->createFonts(style, vector(readingDirection.x, -readingDirection.y));
    }
    HDC device = getLegacyDC();
    for (const detail::StyledPiece& piece : pieces) {
        const tPoint<double> a = detail::pointAlongSegment(from, to, length, piece.from);
        const tPoint<double> b = detail::pointAlongSegment(from, to, length, piece.to);
        if (fonts == nullptr || device == nullptr || !detail::isTextShown(piece)) {
            drawPlainSegment(a, b);
            continue;
        }
        fonts->setDisplayFont(piece.textHeight);
        // Centred on the piece, its baseline half the text height below the line's middle.
        const double halfHeight = fonts->getTextDevHeight(piece.textHeight) / 2.0;
        const tPoint<double> across{-readingDirection.y, readingDirection.x};
        const double x = (a.x + b.x) / 2 + across.x * halfHeight;
        const double y = (a.y + b.y) / 2 + across.y * halfHeight;
        const unsigned previousAlign = device->setTextAlign(gdi::TA_CENTER | gdi::TA_BASELINE);
        textOutC(static_cast<int>(detail::roundedPixel(x)), static_cast<int>(detail::roundedPixel(y)), piece.text, 0);
        device->setTextAlign(previousAlign);
    }
}

// ---- Arcs

void windContext::drawArcThroughRenderer(const location& centre, double radius, const location& start,
                                         const location& end, bool counterClockwise)
{
    namespace detail = wind_context_line_styles_detail;
    if (start == end) {
        // A whole circle: the two halves from the start and back.
        const location opposite(2 * centre.pGetx() - start.pGetx(), 2 * centre.pGety() - start.pGety());
        drawArcThroughRenderer(centre, radius, start, opposite, counterClockwise);
        drawArcThroughRenderer(centre, radius, opposite, start, counterClockwise);
        return;
    }
    detail::RendererGuard renderer(detail::arcRenderer);
    if (!renderer.entered() || trivialRejectCircle(centre, radius, getDeviceClipRect()))
        return;
    const tPoint<double> middle{centre.pGetx(), centre.pGety()};
    const vector startDirection(start.pGetx() - middle.x, start.pGety() - middle.y);
    const vector endDirection(end.pGetx() - middle.x, end.pGety() - middle.y);
    figureDataArc arc({start.pGetx(), start.pGety()}, {end.pGetx(), end.pGety()}, middle, middle, startDirection,
                      endDirection, radius, counterClockwise, false);
    arc.setDevTrans(getDevTrans());
    detail::TransparencyGuard transparency(*this);
    const unsigned short styleNumber = getLineStyle();
    lineStyle style = styleNumber == 0 ? lineStyle() : whichLineStyle(styleNumber);
    calculateLineStyleWidths(style);
    style.acadConvert(*this);
    const double length = arc.transDev(arc.getLength());
    const detail::PatternScales scales{getLineStyleDPI(), getPatternScale(), getSpaceScale()};
    detail::PieceList& pieces = renderer.pieces();
    if (style.spec.isSolid)
        pieces.push_back({0, length, {}, 0, 0});
    else if (style.spec.getInchLength() > detail::kSmallestPatternLength)
        detail::layOutPattern(pieces, style, scales, length, 0, nullptr);
    const auto devicePointAt = [&](double distance) { return arc.transDev(arc.getPointAlong(arc.unTransDev(distance))); };
    // A character upright on the arc: centred on its piece, turned along the piece's chord, its baseline half
    // the text height outside the arc's line.
    const auto drawCharacter = [&](const detail::StyledPiece& character) {
        const tPoint<double> a = devicePointAt(character.from);
        const tPoint<double> b = devicePointAt(character.to);
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        const tPoint<double> along = chord > 0 ? tPoint<double>{(b.x - a.x) / chord, (b.y - a.y) / chord}
                                               : tPoint<double>{1, 0};
        LineFontController font(*this);
        font.createSingleFont(character.textHeight, vector(along.x, -along.y));
        const double halfHeight = font.getTextDevHeight(character.textHeight) / 2.0;
        const tPoint<double> middle = devicePointAt((character.from + character.to) / 2);
        const double x = middle.x - along.y * halfHeight;
        const double y = middle.y + along.x * halfHeight;
        HDC device = getLegacyDC();
        const unsigned previousAlign = device->setTextAlign(gdi::TA_CENTER | gdi::TA_BASELINE);
        textOutC(static_cast<int>(detail::roundedPixel(x)), static_cast<int>(detail::roundedPixel(y)), character.text, 0);
        device->setTextAlign(previousAlign);
    };
    const auto drawText = [&](const detail::StyledPiece& piece) {
        detail::PieceList characters;
        {
            LineFontController measuring(*this);
            measuring.createSingleFont(piece.textHeight, vector(1, 0));
            characters = detail::splitIntoCharacters(
                piece, [&](const std::string& text) { return measuring.getTextWidth(text, piece.textHeight); });
        }
        for (const detail::StyledPiece& character : characters)
            drawCharacter(character);
    };
    const double pixelsPerInch = getPixelsPerInch().x;
    bool havePrevious = false;
    tPoint<double> previousEnd{};
    for (const detail::StyledPiece& piece : pieces) {
        if (detail::isTextShown(piece) && getLegacyDC() != nullptr) {
            drawText(piece);
            havePrevious = false;
            continue;
        }
        const double span = piece.to - piece.from;
        const double degrees = std::fabs(arc.getRotationDegrees(0, arc.unTransDev(span)));
        const double byInch = pixelsPerInch > 0 ? std::ceil(detail::kChordsPerInch * span / pixelsPerInch) : 1.0;
        const int chords = std::clamp(static_cast<int>(std::max(std::ceil(degrees / detail::kLargestChordDegrees), byInch)),
                                      1, detail::kMaxChordsPerPiece);
        tPoint<double> a = devicePointAt(piece.from);
        for (int index = 1; index <= chords; ++index) {
            const tPoint<double> b = devicePointAt(piece.from + span * index / chords);
            // A chord within one pixel at the place the last one ended adds nothing.
            if (!(havePrevious && detail::samePixel(a, b) && detail::samePixel(a, previousEnd)))
                drawPlainSegment(a, b);
            previousEnd = b;
            havePrevious = true;
            a = b;
        }
    }
}
