#include "ZKModel/Wall/WallEditLine.h"

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKModel/CAD/Line.h"

namespace wall_edit_line_detail {
std::unique_ptr<Line> copyLine(lobject const& source)
{
    std::unique_ptr<lobject> copy(source.makeCopy());
    if (auto* line = dynamic_cast<Line*>(copy.get())) {
        copy.release();
        return std::unique_ptr<Line>(line);
    }
    return nullptr;
}
} // namespace wall_edit_line_detail

WallEditLine::WallEditLine() : mLine(std::make_unique<Line>()) {}

WallEditLine::WallEditLine(std::unique_ptr<Line> line, double startOffset)
    : mLine(std::move(line)), mStartOffset(startOffset)
{
    ZK_THROW_IF_NULL(mLine);
}

WallEditLine::WallEditLine(WallEditLine const& other)
    : mLine(wall_edit_line_detail::copyLine(*other.mLine)), mStartOffset(other.mStartOffset)
{
    ZK_THROW_IF_NULL(mLine);
}

WallEditLine& WallEditLine::operator=(WallEditLine const& other)
{
    if (this != &other) {
        std::unique_ptr<Line> copy = wall_edit_line_detail::copyLine(*other.mLine);
        ZK_THROW_IF_NULL(copy);
        mLine = std::move(copy);
        mStartOffset = other.mStartOffset;
    }
    return *this;
}

WallEditLine::~WallEditLine() = default;

void WallEditLine::move3(Vector3 const& offset)
{
    mLine->move3(offset);
}

void WallEditLine::rotate(transform& trans)
{
    mLine->rotate(trans);
}

void WallEditLine::vreflect(pvector const& axis)
{
    mLine->vreflect(axis);
}

void WallEditLine::concentric(double distance)
{
    mLine->concentric(distance);
}

void WallEditLine::moveLineEnd(short end, location const& to)
{
    const double oldLength = mLine->getLineLength();
    mLine->setLoc(end, to);
    followStart(end, oldLength);
}

void WallEditLine::setEndPoints(EditSurfacePtr surface, location const& start, location const& end)
{
    mLine->setEndPoints(std::move(surface), start, end);
}

void WallEditLine::setArcParameters(Edit& edit, long item, CircularArc const& arc)
{
    mLine->setArcParameters(edit, item, arc);
}

void WallEditLine::makeStraight(short mode)
{
    std::unique_ptr<lobject> holder;
    replaceByCopyOf(mLine->makeStraight(holder, mode));
}

void WallEditLine::makeCurved(Edit& edit, short mode, CircularArc const& arc)
{
    std::unique_ptr<lobject> holder;
    replaceByCopyOf(mLine->makeCurved(holder, edit, mode, arc));
}

void WallEditLine::moveArcEnd(EditSurfacePtr surfaceData, Surface const& surface, short end, location const& to,
                              ArcEndMode mode)
{
    const double oldLength = mLine->getLineLength();
    std::unique_ptr<lobject> holder;
    mLine->moveArcEnd(holder, std::move(surfaceData), surface, end, to, mode);
    if (auto* line = dynamic_cast<Line*>(holder.get())) {
        holder.release();
        mLine.reset(line);
    }
    followStart(end, oldLength);
}

void WallEditLine::replaceByCopyOf(lobject const* result)
{
    if (!result)
        return;
    if (std::unique_ptr<Line> copy = wall_edit_line_detail::copyLine(*result))
        mLine = std::move(copy);
}

void WallEditLine::followStart(short end, double oldLength)
{
    if (end == 0)
        mStartOffset -= mLine->getLineLength() - oldLength;
}
