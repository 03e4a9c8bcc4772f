#include "ZKModel/Distributed/DistributedObjectOwner.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Distributed/DistributedObject.h"
#include "ZKCommon/RenderEngine/SpatialInterface.h"
#include "ZKModel/Distributed/CabSymInstanceAttributes.h"
#include "ZKModel/Interfaces/ChildObject.h"
#include "ZKModel/OtherObjects/FaceObject.h"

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

void DistributedObjectOwner::loadMatData(materialList& list)
{
    if (mDistributed)
        mDistributed->loadMatData(list);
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

void DistributedObjectOwner::make3DFaces(Build3D& builder)
{
    if (!mDistributed)
        return;
    mDistributed->make3DFaces(builder);
    auto* const prototype = dynamic_cast<ChildObject*>(mDistributed->getChildObject());
    if (prototype == nullptr)
        return;
    const auto shared = std::make_shared<CabSymInstanceAttributes>(EditSurfaceDefault);
    std::vector<ChildObject*> pending{prototype};
    while (!pending.empty()) {
        ChildObject* const child = pending.back();
        pending.pop_back();
        child->getChildObjects(pending);
        auto* const faces = dynamic_cast<FaceObject*>(child);
        if (faces == nullptr)
            continue;
        if (const std::shared_ptr<render_engine::SpatialInterface> node = faces->getSceneGraphNode())
            node->setInstanceAttributes(shared);
    }
}

void DistributedObjectOwner::placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from)
{
    if (mDistributed)
        mDistributed->placeInPlanImpl(plan, data, from);
}

void DistributedObjectOwner::removeFromPlanList()
{
    if (mDistributed)
        mDistributed->removeFromPlanList();
}

void DistributedObjectOwner::setBasePlanPtrImpl(basePlan* plan)
{
    if (mDistributed)
        mDistributed->setBasePlanPtrImpl(plan);
}

std::vector<lobject*> DistributedObjectOwner::explodeObject(const TrelmView& view)
{
    return mDistributed ? mDistributed->explodeObject(view) : std::vector<lobject*>();
}

void DistributedObjectOwner::prepForLibrary()
{
    if (mDistributed)
        mDistributed->prepForLibrary();
}

void DistributedObjectOwner::unManage()
{
    if (mDistributed)
        mDistributed->unManage();
}

void DistributedObjectOwner::generateSymbolData(SymbolData* data, libElement* owner)
{
    if (mDistributed)
        mDistributed->generateSymbolData(data, owner);
}

bool DistributedObjectOwner::hasDataOwner() const
{
    return mDistributed && mDistributed->hasDataOwner();
}

void DistributedObjectOwner::setDataOwner(const libElement* owner)
{
    if (mDistributed)
        mDistributed->setDataOwner(owner);
}

void DistributedObjectOwner::blockSearchObject(short* found, int count, short bits)
{
    if (mDistributed)
        mDistributed->blockSearchObject(found, count, bits);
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
