#pragma once
// The two sides of a relative reference, implemented by the model objects:
// - RelativeReferenceable: an object that others can tie positions to, through its attach points and its
//   current direction;
// - RelativeReferenceOwner: an object that holds relative references and follows the objects it refers to.

#include "ZKCommon/Geometry/location.h"

#include <vector>

class RelativeReferenceable
{
public:
    virtual ~RelativeReferenceable() = default;

    // The points a position can hang on; autoPosition is the asking reference's auto-position flag.
    virtual void getAttachPoints(std::vector<location>& points, bool autoPosition) const = 0;
    // The object's current direction; a position turns with it.
    virtual vector getReferenceDirection() const = 0;
    virtual void update() = 0;
};

class RelativeReferenceOwner
{
public:
    virtual ~RelativeReferenceOwner() = default;

    virtual bool canBeRelativeReferenceOwner() const = 0;
    // Follows the moved object; true when this owner changed.
    virtual bool objectMoved(const RelativeReferenceable& object) = 0;
    // True when this owner refers to the object.
    virtual bool objectReferenced(const RelativeReferenceable& object) const = 0;

    // The update() of this owner as a RelativeReferenceable; ArtException 272000004 when it is none.
    void update();
};
