#include "ZKModel/Distributed/DistributedObject.h"

#include <cmath>
#include <numbers>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Distributed/DistributedObjectChild.h"
#include "ZKModel/Polyline/polyLine.h"

namespace distributed_object_detail {

// The general message that shows its argument as the whole text.
constexpr long kGeneralMessage = 272032175;

bool readFlag(baseIOStream& stream)
{
    std::uint8_t value = 0;
    stream >> value;
    return value != 0;
}

std::uint8_t flagByte(bool value) { return value ? 1 : 0; }

// Makes a copy of the prototype in every placement, hands it to the function and deletes it.
template <class Function>
void forEachPlacedCopy(const lobject& prototype, const std::vector<distributedObjectTransform>& placements,
                       Function function)
{
    for (const distributedObjectTransform& placement : placements) {
        std::unique_ptr<lobject> copy(prototype.makeCopy());
        if (!copy)
            continue;
        DistributedObject::placeCopy(*copy, placement);
        function(*copy);
    }
}

} // namespace distributed_object_detail

DistributedObject::DistributedObject() : mSpacing(12 * sm_in) {}

DistributedObject::DistributedObject(const DistributedObject& source)
    : mSpacing(source.mSpacing)
{
    *this = source;
}

DistributedObject& DistributedObject::operator=(const DistributedObject& source)
{
    if (this == &source)
        return *this;
    mOwner = source.mOwner;
    mShape = source.mShape;
    mSpacing = source.mSpacing;
    mBaseAngle = source.mBaseAngle;
    mRotationMode = source.mRotationMode;
    mShowObjects = source.mShowObjects;
    mShowShape = source.mShowShape;
    mAlternate = source.mAlternate;
    mCachedBox.reset();
    setChildObject(source.getChildObject());
    return *this;
}

DistributedObject::~DistributedObject() = default;

bool DistributedObject::accept(BaseVisitor& guest) { return visitAs(*this, guest) || guest.catchAll(); }

bool DistributedObject::accept(BaseVisitor& guest) const { return visitAs(*this, guest) || guest.catchAll(); }

void DistributedObject::setSpacing(double spacing)
{
    if (spacing > kMinimumSpacing)
        mSpacing = spacing;
}

void DistributedObject::setDistributedObjectOwner(DistributedObjectOwner* owner)
{
    mOwner = owner;
    if (mChild)
        mChild->setDistributedOwnerLink(owner);
}

void DistributedObject::replacePrototype(std::unique_ptr<DistributedObjectChild> prototype)
{
    mChild = std::move(prototype);
    if (mChild)
        mChild->setDistributedOwnerLink(mOwner);
}

void DistributedObject::setChildObject(const lobject* object)
{
    if (object == nullptr) {
        replacePrototype(nullptr);
        return;
    }
    std::unique_ptr<lobject> copy(object->makeCopy());
    auto* const child = dynamic_cast<DistributedObjectChild*>(copy.get());
    if (child == nullptr)
        return;
    copy.release();
    replacePrototype(std::unique_ptr<DistributedObjectChild>(child));
}

lobject* DistributedObject::getChildObject() const { return mChild ? mChild->getDistributedLObject() : nullptr; }

int DistributedObject::calculateNumObjects() const
{
    std::vector<distributedObjectTransform> placements;
    calculateTransforms(placements);
    return static_cast<int>(placements.size());
}

void DistributedObject::setValid3D(bool valid)
{
    if (lobject* const prototype = getChildObject())
        prototype->setValid3D(valid);
}

short DistributedObject::updateObject(short how)
{
    lobject* const prototype = getChildObject();
    return prototype ? prototype->updateObject(how) : 0;
}

void DistributedObject::invalidateObject()
{
    mCachedBox.reset();
    if (lobject* const prototype = getChildObject())
        prototype->invalidateObject();
}

double DistributedObject::getRandomAngle(const location& point) const
{
    // C++ % keeps the sign of the dividend, as the pattern of angles expects.
    const int xr = point.pGetxRound() % 19;
    const int yr = point.pGetyRound() % 23;
    const double degree = std::numbers::pi / 180;
    return mBaseAngle + xr * (360.0 / 19) * degree - yr * (360.0 / 23) * degree;
}

void DistributedObject::placeCopy(lobject& copy, const distributedObjectTransform& placement)
{
    copy.move2D(vector(copy.getCenter(), location(placement.x, placement.y)));
    copy.rotateAboutCenter(placement.angle);
    if (placement.reflected)
        copy.vreflect(copy.getObjectPVector());
}

void DistributedObject::reportPlacementLimit()
{
    error::MessagingSystem::control().notifySafely(
        __FILE__, __LINE__, error::warningTrait, distributed_object_detail::kGeneralMessage,
        "Too many copies to place: only the first " + std::to_string(kMaxPlacements) +
            " are shown. Increase the spacing.");
}

void DistributedObject::draw(drawingContext& dc)
{
    if (mShape != nullptr && (mShowShape || dc.isMoving()))
        mShape->draw(dc);
    lobject* const prototype = getChildObject();
    if (!mShowObjects || dc.isMoving() || prototype == nullptr)
        return;
    std::vector<distributedObjectTransform> placements;
    calculateTransforms(placements);
    distributed_object_detail::forEachPlacedCopy(*prototype, placements, [&](lobject& copy) { copy.draw(dc); });
}

void DistributedObject::getBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    if (!mCachedBox || mCachedBox->getType() != box.getType()) {
        mCachedBox = std::make_unique<BoundingBox>(box.getType(), box.getSloppy(), box.getParametric2D());
        if (lobject* const prototype = getChildObject()) {
            std::vector<distributedObjectTransform> placements;
            calculateTransforms(placements);
            distributed_object_detail::forEachPlacedCopy(
                *prototype, placements, [&](lobject& copy) { copy.getBoundingBox(view, *mCachedBox); });
        }
    }
    box.include(*mCachedBox);
}

void DistributedObject::readPrototype(baseIOStream& stream)
{
    if (!distributed_object_detail::readFlag(stream))
        return;
    std::unique_ptr<lobject> object(StreamableFactory::readObjectAs<lobject>(stream, true));
    auto* const child = dynamic_cast<DistributedObjectChild*>(object.get());
    if (child == nullptr)
        return;
    object.release();
    replacePrototype(std::unique_ptr<DistributedObjectChild>(child));
}

baseIOStream& DistributedObject::read(baseIOStream& stream)
{
    mShape = nullptr;
    mOwner = nullptr;
    mChild.reset();
    mCachedBox.reset();
    readPrototype(stream);
    stream >> mSpacing >> mBaseAngle >> mRotationMode;
    mShowObjects = distributed_object_detail::readFlag(stream);
    mShowShape = distributed_object_detail::readFlag(stream);
    mAlternate = distributed_object_detail::readFlag(stream);
    return stream;
}

baseIOStream& DistributedObject::write(baseIOStream& stream)
{
    namespace d = distributed_object_detail;
    lobject* const prototype = getChildObject();
    stream << d::flagByte(prototype != nullptr);
    if (prototype != nullptr)
        prototype->writeObject(stream, true);
    stream << mSpacing << mBaseAngle << mRotationMode << d::flagByte(mShowObjects) << d::flagByte(mShowShape)
           << d::flagByte(mAlternate);
    return stream;
}
