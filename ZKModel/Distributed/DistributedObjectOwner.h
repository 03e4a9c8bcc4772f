#pragma once
// DistributedObjectOwner: the mix-in of the polylines that own a distributed object (the path-object and
// region-object polylines). Every operation is declared pure so that an owner kind implements each; each has a
// default body, which the kind calls explicitly, that forwards to the distributed object when there is one.
// The owner writes its distributed object without a kind tag: the owner kind creates the right kind before
// reading and sets the shape to itself afterwards.

#include <memory>
#include <vector>

class AssociatedData;
class BoundingBox;
class Build3D;
class ChildObject;
class SymbolData;
class basePlan;
class libElement;
class DistributedObject;
class PathDistributedObject;
class RegionDistributedObject;
class TrelmView;
class baseIOStream;
class drawingContext;
class lobject;
class materialList;
class polyLine;

class DistributedObjectOwner
{
public:
    virtual ~DistributedObjectOwner() = 0;
    // The owner's own object.
    virtual lobject* getOwnerLObject() = 0;
    // Reads the distributed object created beforehand, then gives it this owner.
    virtual baseIOStream& read(baseIOStream& stream) = 0;
    virtual baseIOStream& write(baseIOStream& stream) = 0;
    virtual void setValid3D(bool valid) = 0;
    virtual void draw(drawingContext& dc) = 0;
    virtual void loadMatData(materialList& list) = 0;
    virtual void getBoundingBox(const TrelmView* view, BoundingBox& box) const = 0;
    virtual void invalidateObject() = 0;
    // 0 without a distributed object.
    virtual short updateObject(short how) = 0;
    // True for the owner kinds that really own a distributed object.
    virtual bool ownsDistributedObject() const = 0;
    // Appends the prototype's ChildObject part when there is a prototype.
    virtual void getChildObjects(std::vector<ChildObject*>& children) = 0;
    // The faces of the copies; then every scene node of the prototype and its children shares one record of
    // instance attributes that answers the default edit surface.
    virtual void make3DFaces(Build3D& builder) = 0;
    virtual void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from) = 0;
    virtual void removeFromPlanList() = 0;
    virtual void setBasePlanPtrImpl(basePlan* plan) = 0;
    // Empty without a distributed object.
    virtual std::vector<lobject*> explodeObject(const TrelmView& view) = 0;
    virtual void prepForLibrary() = 0;
    virtual void unManage() = 0;
    virtual void generateSymbolData(SymbolData* data, libElement* owner) = 0;
    // false without a distributed object.
    virtual bool hasDataOwner() const = 0;
    virtual void setDataOwner(const libElement* owner) = 0;
    virtual void blockSearchObject(short* found, int count, short bits) = 0;

    PathDistributedObject* createPathDistributedObject();
    RegionDistributedObject* createRegionDistributedObject();
    PathDistributedObject* getPathObject() const;
    RegionDistributedObject* getRegionObject() const;
    DistributedObject* getDistributedObject() { return mDistributed.get(); }
    const DistributedObject* getDistributedObject() const { return mDistributed.get(); }

protected:
    DistributedObjectOwner();
    // Copies the distributed object, which then names the new owner.
    DistributedObjectOwner(const DistributedObjectOwner& source);
    DistributedObjectOwner& operator=(const DistributedObjectOwner& source);

    void setDistributionShape(polyLine* shape);
    // false without a distributed object.
    bool getShowShape() const;

private:
    template <class Kind>
    Kind* createDistributedObject();

    std::unique_ptr<DistributedObject> mDistributed;
};
