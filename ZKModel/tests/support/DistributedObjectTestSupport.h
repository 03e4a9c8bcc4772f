// A distributed-object owner for tests: every operation goes to the mix-in's own body, and the owning plan
// object is a plain test object.
#pragma once

#include <vector>

#include "ZKModel/Distributed/DistributedObjectOwner.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace distributed_test_support {

class ForwardingOwner : public DistributedObjectOwner
{
public:
    ForwardingOwner() = default;
    ForwardingOwner(const ForwardingOwner&) = default;
    lobject* getOwnerLObject() override { return &self; }
    baseIOStream& read(baseIOStream& s) override { return DistributedObjectOwner::read(s); }
    baseIOStream& write(baseIOStream& s) override { return DistributedObjectOwner::write(s); }
    void setValid3D(bool v) override { DistributedObjectOwner::setValid3D(v); }
    void draw(drawingContext& dc) override { DistributedObjectOwner::draw(dc); }
    void loadMatData(materialList& l) override { DistributedObjectOwner::loadMatData(l); }
    void getBoundingBox(const TrelmView* v, BoundingBox& b) const override { DistributedObjectOwner::getBoundingBox(v, b); }
    void invalidateObject() override { DistributedObjectOwner::invalidateObject(); }
    short updateObject(short how) override { return DistributedObjectOwner::updateObject(how); }
    bool ownsDistributedObject() const override { return true; }
    void getChildObjects(std::vector<ChildObject*>& c) override { DistributedObjectOwner::getChildObjects(c); }
    void make3DFaces(Build3D& b) override { DistributedObjectOwner::make3DFaces(b); }
    void placeInPlanImpl(basePlan& p, const AssociatedData& d, basePlan* f) override
    {
        DistributedObjectOwner::placeInPlanImpl(p, d, f);
    }
    void removeFromPlanList() override { DistributedObjectOwner::removeFromPlanList(); }
    void setBasePlanPtrImpl(basePlan* p) override { DistributedObjectOwner::setBasePlanPtrImpl(p); }
    std::vector<lobject*> explodeObject(const TrelmView& v) override { return DistributedObjectOwner::explodeObject(v); }
    void prepForLibrary() override { DistributedObjectOwner::prepForLibrary(); }
    void unManage() override { DistributedObjectOwner::unManage(); }
    void generateSymbolData(SymbolData* d, libElement* o) override { DistributedObjectOwner::generateSymbolData(d, o); }
    bool hasDataOwner() const override { return DistributedObjectOwner::hasDataOwner(); }
    void setDataOwner(const libElement* o) override { DistributedObjectOwner::setDataOwner(o); }
    void blockSearchObject(short* f, int c, short b) override { DistributedObjectOwner::blockSearchObject(f, c, b); }

    model_test_support::TestObject self;
};

} // namespace distributed_test_support
