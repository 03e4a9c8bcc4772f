#pragma once
// ConnectionObject: a special polyline that joins two objects of a plan, the tail object at its start and the
// head object at its end, drawn as a curve with arrow heads (an electrical wire from a switch to a light).
// The objects are kept by the arrow ends' relative references (the tail reference and the head reference),
// so that the ends follow the objects when they move; the connection itself does not watch them. It never
// closes.
//
// The class adds no data and no type code of its own: it is written and read exactly as a polyLineS2 (type
// 49), references included, so a stream brings it back as a polyLineS2. Derived kinds carry their own codes.

#include <vector>

#include "ZKCommon/IDManager/Manageable.h"
#include "ZKModel/Polyline/polyLineS2.h"

class arrowInfo;

class ConnectionObject : public polyLineS2
{
public:
    // The arrow type of both ends.
    static constexpr std::uint8_t kConnectionArrowType = 26;

    // No edges, open.
    ConnectionObject();
    // The edges and holes of src, open, with arrow ends.
    explicit ConnectionObject(const polyLine& src);

    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // Builds the default path from start to end (only while there are no edges), then the arrow ends.
    void setupConnectionObject(const location& start, const location& end);
    // Rebuilds a connection of an old plan file. Nothing happens when either end has neither an object nor a
    // location, or when both ends are the same object; a missing location is the object's centre.
    void legacy_setConnectionObjects(ManagedObject* tail, ManagedObject* head, const location* tailLoc,
                                     const location* headLoc);
    // The objects the references refer to; null when a reference is not attached or the object is not
    // managed.
    ManagedObject* getHeadObject() const;
    ManagedObject* getTailObject() const;
    // Attaches one end to the object at the location and moves the end there; a null object detaches it.
    void connectHead(ManagedObject* object, const location& at);
    void connectTail(ManagedObject* object, const location& at);
    // Told at the end of legacy_setConnectionObjects; nothing here.
    virtual void onConnected();
    // Both references become empty; the path does not change.
    virtual void disconnect();
    // References stored the wrong way round (head at the start, tail at the end) are exchanged.
    void fixBackwardsConnection();

    // The references live in the arrow data of the end edges, which join and leave the document with the
    // connection.
    void setManager(managedDocument& document) override;
    void unManage() override;

    bool canEdit() const override;
    void setEndPoints(EditSurfacePtr surface, const location& start, const location& end) override;
    short updateObject(short how) override;
    bool canPutInCADBlock() const override { return false; }
    // Refused also at an end whose reference is attached to an object.
    bool canConnect(const Line& line, short& end) const override;
    bool isClosed() const override { return false; }
    // A connection stays open whatever is asked.
    void closePoly(bool) override;
    bool canRecordAlong() const override { return false; }
    bool canBreakPoly() const override { return true; }
    // End-point, extension and quadrant snapping are left out.
    void adjustSnapAlgorithms(SnapAlgorithmList& algorithms) const;

private:
    void buildDefaultPath(const location& start, const location& end);
    void setupArrowEnds();
    std::vector<arrowInfo*> endArrows() const;
};
