#include "ZKModel/Stairs/lineBox.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StreamNumbers.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace line_box_detail {

constexpr const char* kSource = "ZKModel/Stairs/LineBox";
constexpr int kOtherKindLine = 89;
constexpr int kDrawLine = 132;
constexpr long kDrawNotSupported = 314004445;
constexpr double kShortestLine = 0.01;
constexpr double kRepairedLengthInInches = 10.0;
constexpr long kSideCount = 4;

} // namespace line_box_detail

Line* lineBox::newLineBox()
{
    auto* const line = new Line();
    line->setUtilPtr(new lineBox());
    return line;
}

void lineBox::assignu(const utility* other)
{
    const auto* const p = dynamic_cast<const lineBox*>(other);
    if (p == nullptr) {
        error::assertionFailed(line_box_detail::kSource, line_box_detail::kOtherKindLine, "p != NULL");
        return;
    }
    setUtilityValue(p->getUtilityValue());
    mFirstValue = p->mFirstValue;
    mSecondValue = p->mSecondValue;
    mThirdValue = p->mThirdValue;
    mTreadCount = p->mTreadCount;
    mTreadRun = p->mTreadRun;
    mSideWalls = p->mSideWalls;
    mFurtherLinks = p->mFurtherLinks;
}

polyLine* lineBox::defStairSubsectionPoly(double width) const
{
    const Line* const edge = getLinePtrChecked();
    auto* const outline = new polyLine();
    for (long side = 0; side < line_box_detail::kSideCount; ++side) {
        if (Line* const made = edge->getSideN(side, nullptr, nullptr, width))
            outline->pAdd(made);
    }
    outline->closePoly(true);
    return outline;
}

void lineBox::draw(drawingContext&) const
{
    error::MessagingSystem::control().internalErrorDisplay(line_box_detail::kSource, line_box_detail::kDrawLine,
                                                           line_box_detail::kDrawNotSupported);
}

void lineBox::readValues(baseIOStream& stream)
{
    const bool wide = stream.getVersion() >= kFirstVersionWithLongValues;
    stream >> mFirstValue;
    mSecondValue = stream_numbers::readInt32OrInt16(stream, wide);
    mThirdValue = stream_numbers::readInt32OrInt16(stream, wide);
    stream >> mTreadCount;
}

void lineBox::readLinks(baseIOStream& stream)
{
    const bool wide = stream.getVersion() >= kFirstVersionWithLongLinks;
    for (std::int32_t& wall : mSideWalls)
        wall = stream_numbers::readInt32OrInt16(stream, wide);
    for (std::int32_t& link : mFurtherLinks)
        link = stream_numbers::readInt32OrInt16(stream, wide);
}

void lineBox::repairShortLine()
{
    Line* const line = getLinePtr();
    if (line == nullptr || line->chordLength() >= line_box_detail::kShortestLine)
        return;
    const pvector segment = line->getPvector();
    const double length = segment.vec.getVectorLength();
    const vector direction = length > 0.0 ? segment.unitVector() : vector(1.0, 0.0);
    line->setPvector(pvector(segment.start, direction * (line_box_detail::kRepairedLengthInInches * sm_in)));
}

baseIOStream& lineBox::read(baseIOStream& stream)
{
    utility::read(stream);
    readValues(stream);
    if (stream.getVersion() < kFirstVersionWithoutPrefix)
        Streamable::read(stream);
    readLinks(stream);
    repairShortLine();
    if (mTreadCount < 1)
        mTreadCount = 1;
    return stream;
}

baseIOStream& lineBox::write(baseIOStream& stream)
{
    utility::write(stream);
    stream << mFirstValue << mSecondValue << mThirdValue << mTreadCount;
    for (const std::int32_t wall : mSideWalls)
        stream << wall;
    for (const std::int32_t link : mFurtherLinks)
        stream << link;
    return stream;
}
