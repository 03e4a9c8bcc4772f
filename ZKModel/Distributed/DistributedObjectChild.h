#pragma once
// DistributedObjectChild: the mix-in of objects that can be the prototype of a distributed object (every CAD
// object can). It links the prototype to the owner whose distributed object repeats it.

class DistributedObjectOwner;
class ParentObject;
class lobject;

class DistributedObjectChild
{
public:
    virtual ~DistributedObjectChild();
    // The object's own lobject part.
    virtual lobject* getDistributedLObject() = 0;
    virtual ParentObject* getParentObject() const = 0;

    // The owner's own object, or null when the prototype has no owner.
    lobject* getDistributedObjectOwner() const;
    void setDistributedOwnerLink(DistributedObjectOwner* owner) { mOwner = owner; }
    DistributedObjectOwner* getDistributedOwnerLink() const { return mOwner; }

protected:
    DistributedObjectChild() = default;
    DistributedObjectChild(const DistributedObjectChild&) = default;
    DistributedObjectChild& operator=(const DistributedObjectChild&) = default;

private:
    DistributedObjectOwner* mOwner = nullptr;
};
