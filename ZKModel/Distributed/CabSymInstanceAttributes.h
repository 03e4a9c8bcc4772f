#pragma once
// CabSymInstanceAttributes: the instance attributes that every scene node of a distributed object's prototype
// shares, so that picking any face of the copies in 3-D answers one edit surface, whatever the face's normal.

#include "ZKCommon/Geometry/EditSurfaceData.h"
#include "ZKCommon/RenderEngine/InstanceAttributes.h"

class PVector3;

class CabSymInstanceAttributes : public render_engine::InstanceAttributes
{
public:
    explicit CabSymInstanceAttributes(EditSurfacePtr surface) : mSurface(std::move(surface)) {}

    // The held edit surface for every normal.
    virtual EditSurfacePtr getEditSurfaceIndex(const PVector3& surfaceNormal) const;

private:
    EditSurfacePtr mSurface;
};
