// The map between a block's own coordinates and the plan: S + n·(m·W/Wb·x) + d·(L/Lb·y), where S is the
// base-line start, d its unit direction, n = (d.y, −d.x) the right normal, and m −1 for a mirrored instance.
// Turning (1, 0) onto n and (0, 1) onto d is the rotation by the angle θ of n.

#include <cmath>
#include <mutex>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"

namespace cad_block_inst_placement_detail {

constexpr const char* kSource = "CADBlockInst";
constexpr int kTranLine = 1014;
constexpr long kTranError = 314007806;
constexpr int kTranBackLine = 1042;
constexpr int kTransFixLine = 1567;
constexpr int kScaleLine = 521;
constexpr long kNoBlockSizeError = 314007807;
constexpr double kScaleTolerance = 0.0001;
constexpr double kUniformTolerance = 0.001;
constexpr double kSmallestSize = 0.0001;

void reportInternal(int line, long id)
{
    error::MessagingSystem::control().internalErrorDisplay(kSource, line, id);
}

double guarded(double value)
{
    return std::fabs(value) <= cadBlockInst::kTinyScale ? 1.0 : value;
}

// The components (x along the right normal, y along the direction) carried onto the plan.
vector alongFrame(const vector& direction, double x, double y)
{
    const vector normal = direction.unitVectRight();
    return vector(normal.vGetx() * x + direction.vGetx() * y, normal.vGety() * x + direction.vGety() * y);
}

// The direction that the plan's angle convention gives code 2 (straight up in the usual table), taken once.
const vector& referenceDirection()
{
    static std::once_flag once;
    static vector direction;
    std::call_once(once, [] { direction = vector(angleX::getAngleRad(2)); });
    return direction;
}

// The instance's scales along and across its axis, and whether it is mirrored.
struct InstanceScale
{
    double x = 1.0;
    double y = 1.0;
    short mirrored = 0;
};

InstanceScale scaleOf(const cadBlockInst& instance)
{
    InstanceScale scale;
    instance.getScale(scale.x, scale.y, scale.mirrored);
    return scale;
}

} // namespace cad_block_inst_placement_detail

double cadBlockInst::guardedBlockLength(const cadBlock& block) const
{
    return cad_block_inst_placement_detail::guarded(block.getLength());
}

double cadBlockInst::guardedBlockWidth(const cadBlock& block) const
{
    return cad_block_inst_placement_detail::guarded(block.getWidth());
}

location cadBlockInst::instanceTran(const location& p) const
{
    namespace detail = cad_block_inst_placement_detail;
    const cadBlock* const block = getBlock();
    if (block == nullptr) {
        detail::reportInternal(detail::kTranLine, detail::kTranError);
        return location(0.0, 0.0);
    }
    const double across = getWidth() * p.pGetx() / block->getWidth() * (isMirrored() ? -1.0 : 1.0);
    const double along = getLength() * p.pGety() / block->getLength();
    const pvector& axis = getObjectPVector();
    return axis.start + detail::alongFrame(axis.vec.unitVector(), across, along);
}

location cadBlockInst::instanceTranBack(const location& p, short& nonUniform) const
{
    namespace detail = cad_block_inst_placement_detail;
    const cadBlock* const block = getBlock();
    if (block == nullptr) {
        detail::reportInternal(detail::kTranBackLine, detail::kNoBlockSizeError);
        return location(0.0, 0.0);
    }
    const pvector& axis = getObjectPVector();
    const vector offset = p - axis.start;
    const double across = offset.dot(axis.vec.unitVectRight());
    const double along = offset.dot(axis.vec.unitVector());
    const double fx = detail::guarded(getWidth() / guardedBlockWidth(*block));
    const double fy = detail::guarded(getLength() / guardedBlockLength(*block));
    nonUniform = std::fabs(fx / fy - 1.0) > detail::kUniformTolerance ? 1 : 0;
    return location(across / fx * (isMirrored() ? -1.0 : 1.0), along / fy);
}

void cadBlockInst::transFix(drawingContext& context, devTrans& trans) const
{
    namespace detail = cad_block_inst_placement_detail;
    const cadBlock* const block = getBlock();
    if (block == nullptr) {
        detail::reportInternal(detail::kTransFixLine, detail::kNoBlockSizeError);
        return;
    }
    transform map;
    if (isMirrored()) {
        for (int column = 0; column < 3; ++column)
            map[0][column] = -map[0][column];
        map.setXScale(-1.0);
        trans.setAspect(-trans.getAspect());
    }
    map.settrans(transform::Scale, getWidth() / guardedBlockWidth(*block), getLength() / guardedBlockLength(*block));
    const vector direction = getObjectPVector().vec.unitVector();
    const vector& reference = detail::referenceDirection();
    map.settrans(transform::Rotation, reference.coswith(direction), reference.sinewith(direction));
    const location& start = getObjectPVector().start;
    map.settrans(transform::Translation, start.pGetx(), start.pGety());
    trans.setToDevice(trans.getToDevice() * map);
    context.setDeviceClipRect(context.getDeviceClipRect());
}

location cadBlockInst::toBlockParametric(const location& p) const
{
    const auto [xScale, yScale, mirrored] = cad_block_inst_placement_detail::scaleOf(*this);
    const pvector& axis = getObjectPVector();
    const location origin(0.0, 0.0);
    location result = origin + (p - axis.start);
    transform back = makeRotationTransform(origin, axis.vec.vGety(), axis.vec.vGetx());
    result.rotate(back);
    result.vresize(origin, 1.0 / xScale, 1.0 / yScale);
    if (mirrored != 0)
        result.vreflect(pvector(origin, vector(0.0, 1.0)));
    return result;
}

location cadBlockInst::fromBlockParametric(const location& p) const
{
    const auto [xScale, yScale, mirrored] = cad_block_inst_placement_detail::scaleOf(*this);
    const pvector& axis = getObjectPVector();
    const location origin(0.0, 0.0);
    location result = p;
    if (mirrored != 0)
        result.vreflect(pvector(origin, vector(0.0, 1.0)));
    result.vresize(origin, xScale, yScale);
    transform forth = makeRotationTransform(origin, axis.vec.vGety(), -axis.vec.vGetx());
    result.rotate(forth);
    return axis.start + (result - origin);
}

std::int16_t cadBlockInst::getScale(double& xScale, double& yScale, short& mirrored) const
{
    namespace detail = cad_block_inst_placement_detail;
    const cadBlock* const block = getBlock();
    if (block == nullptr)
        return 0;
    if (block->getLength() == 0.0 || block->getWidth() == 0.0)
        detail::reportInternal(detail::kScaleLine, detail::kNoBlockSizeError);
    xScale = getWidth() / guardedBlockWidth(*block);
    yScale = getLength() / guardedBlockLength(*block);
    mirrored = isMirrored() ? 1 : 0;
    const bool scaled = std::fabs(xScale - 1.0) >= detail::kScaleTolerance ||
                        std::fabs(yScale - 1.0) >= detail::kScaleTolerance;
    return scaled || mirrored != 0 ? 1 : 0;
}

void cadBlockInst::setScale(double xScale, double yScale, short mirrored)
{
    namespace detail = cad_block_inst_placement_detail;
    const cadBlock* const block = getBlock();
    if (block == nullptr)
        return;
    const pvector& axis = getObjectPVector();
    const double length = std::max(block->getLength() * yScale, detail::kSmallestSize);
    setAxis(pvector(axis.start, vector(axis.vec.vGetx(), axis.vec.vGety(), length)));
    setWidth(std::max(block->getWidth() * xScale, detail::kSmallestSize));
    mFlags = static_cast<std::int16_t>(mirrored != 0 ? (mFlags | kMirrored) : (mFlags & ~kMirrored));
    invalidateObject();
}

double cadBlockInst::getWidthFactor() const
{
    const cadBlock* const block = getBlock();
    return block != nullptr && block->getWidth() > 0.0 ? getWidth() / block->getWidth() : 1.0;
}

double cadBlockInst::getHeightFactor() const
{
    const cadBlock* const block = getBlock();
    return block != nullptr && block->getLength() > 0.0 ? getLength() / block->getLength() : 1.0;
}

vector cadBlockInst::getInsertionPointOffsetVector() const
{
    const cadBlock* const block = getBlock();
    if (block == nullptr)
        return vector(0.0, 0.0);
    const vector offset = block->getInsertionPointOffsetVector();
    const double across = offset.getDX() * (isMirrored() ? -1.0 : 1.0) * getWidthFactor();
    const double along = offset.getDY() * getHeightFactor();
    return cad_block_inst_placement_detail::alongFrame(getObjectPVector().vec.unitVector(), across, along);
}

location cadBlockInst::getCenter() const
{
    return getObjectPVector().getMidPt() + getInsertionPointOffsetVector();
}

void cadBlockInst::placeAt(const location& at)
{
    const pvector& axis = getObjectPVector();
    const vector halfBack = axis.vec.unitVector() * (-axis.vec.getVectorLength() / 2.0);
    setAxis(pvector(at + halfBack, axis.vec));
    move2D(-getInsertionPointOffsetVector());
}

void cadBlockInst::setInsertionPointOffset(const location& offset)
{
    cadBlock* const block = getBlock();
    if (block == nullptr)
        return;
    const location middle = getObjectPVector().getMidPt();
    const location insertion = getCenter();
    block->setInsertionPointOffset(offset);
    move2D(middle - insertion);
}

void cadBlockInst::toggleReverseBlock()
{
    mFlags = static_cast<std::int16_t>(mFlags ^ kMirrored);
}

void cadBlockInst::vreflect(const pvector& axis)
{
    BoxInterface::vreflect(axis);
    toggleReverseBlock();
}
