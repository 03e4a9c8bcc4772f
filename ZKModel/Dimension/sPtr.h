#pragma once
// sPtr: the reference that an angular dimension keeps to the object at one of its ends: the object, the point
// picked on it and, when the object is an owner of edges (a polyline), the index of the marked edge.
//
// So far the marked object is held as a plain pointer; the identifier path into placed blocks, the old-file
// reference data and the stream record come with the angular dimensions.

#include <cstdint>

#include "ZKCommon/Geometry/location.h"

class lobject;

class sPtr
{
public:
    static constexpr std::int32_t kNoEdge = -1;

    sPtr() = default;
    sPtr(const sPtr&) = default;
    sPtr& operator=(const sPtr&) = default;
    virtual ~sPtr() = default;

    lobject* getMarkedObject() const { return mMarkedObject; }
    void setMarkedObject(lobject* object) { mMarkedObject = object; }
    const location& getLocation() const { return mLocation; }
    void setLocation(const location& at) { mLocation = at; }
    std::int32_t getEdgeIndex() const { return mEdgeIndex; }
    void setEdgeIndex(std::int32_t index) { mEdgeIndex = index; }

    // Marks the object at the point with no edge, then lets the object adjust the reference
    // (its dimensionArcConnect2).
    void setInfo(lobject* object, const location& at);
    // The same with the index of the marked edge.
    void setInfo(lobject* object, const location& at, std::int32_t edgeIndex);

private:
    lobject* mMarkedObject = nullptr;
    std::int32_t mEdgeIndex = kNoEdge;
    location mLocation{0.0, 0.0};
};
