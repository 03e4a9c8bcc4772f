#include "ZKModel/Distributed/DistributedObjectOwner.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Distributed/DistributedObject.h"
#include "ZKModel/Interfaces/ChildObject.h"

DistributedObjectOwner::DistributedObjectOwner() = default;

DistributedObjectOwner::DistributedObjectOwner(const DistributedObjectOwner& source)
{
    *this = source;
}

DistributedObjectOwner& DistributedObjectOwner::operator=(const DistributedObjectOwner& source)
{
    if (this == &source)
        return *this;
    mDistributed.reset(source.mDistributed ? source.mDistributed->makeCopy() : nullptr);
    if (mDistributed)
        mDistributed->setDistributedObjectOwner(this);
    return *this;
}

DistributedObjectOwner::~DistributedObjectOwner() {}

baseIOStream& DistributedObjectOwner::read(baseIOStream& stream)
{
    if (mDistributed) {
        mDistributed->read(stream);
        mDistributed->setDistributedObjectOwner(this);
    }
    return stream;
}

baseIOStream& DistributedObjectOwner::write(baseIOStream& stream)
{
    if (mDistributed)
        mDistributed->write(stream);
    return stream;
}

void DistributedObjectOwner::setValid3D(bool valid)
{
    if (mDistributed)
        mDistributed->setValid3D(valid);
}

void DistributedObjectOwner::draw(drawingContext& dc)
{
    if (mDistributed)
        mDistributed->draw(dc);
}

void DistributedObjectOwner::getBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    if (mDistributed)
        mDistributed->getBoundingBox(view, box);
}

void DistributedObjectOwner::invalidateObject()
{
    if (mDistributed)
        mDistributed->invalidateObject();
}

short DistributedObjectOwner::updateObject(short how)
{
    return mDistributed ? mDistributed->updateObject(how) : 0;
}

void DistributedObjectOwner::getChildObjects(std::vector<ChildObject*>& children)
{
    lobject* const prototype = mDistributed ? mDistributed->getChildObject() : nullptr;
    if (auto* const child = dynamic_cast<ChildObject*>(prototype))
        children.push_back(child);
}

template <class Kind>
Kind* DistributedObjectOwner::createDistributedObject()
{
    auto created = std::make_unique<Kind>();
    Kind* const result = created.get();
    mDistributed = std::move(created);
    mDistributed->setDistributedObjectOwner(this);
    return result;
}

PathDistributedObject* DistributedObjectOwner::createPathDistributedObject()
{
    return createDistributedObject<PathDistributedObject>();
}

RegionDistributedObject* DistributedObjectOwner::createRegionDistributedObject()
{
    return createDistributedObject<RegionDistributedObject>();
}

PathDistributedObject* DistributedObjectOwner::getPathObject() const
{
    return dynamic_cast<PathDistributedObject*>(mDistributed.get());
}

RegionDistributedObject* DistributedObjectOwner::getRegionObject() const
{
    return dynamic_cast<RegionDistributedObject*>(mDistributed.get());
}

void DistributedObjectOwner::setDistributionShape(polyLine* shape)
{
    if (mDistributed)
        mDistributed->setShape(shape);
}

bool DistributedObjectOwner::getShowShape() const { return mDistributed && mDistributed->getShowShape(); }
