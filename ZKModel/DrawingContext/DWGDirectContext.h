#pragma once
// DWGDirectContext: the drawing context of DWG/DXF export. Besides drawing like any context (the primitives
// are the exporter's), it hands objects that have an entity of their own in the drawing, such as the segments
// of dimension lines, to the exporter's entity writer, in drawing units: model lengths times the unit factor.
// When dimensions are exploded (getOptionAlpha), dimension lines draw their lines and texts instead.

#include "ZKModel/DrawingContext/DrawingContextCommon.h"
#include "platform/DWG/DWGDirectToolkit.h"

class DWGDirectContext : public DrawingContextCommon
{
public:
    DWGDirectContext(layerGroup* group, DWGDirectToolkit::EntityWriter& writer, double unitFactor)
        : DrawingContextCommon(group), mWriter(writer), mUnitFactor(unitFactor)
    {
    }

    DWGDirectToolkit::EntityWriter& getEntityWriter() const { return mWriter; }
    // Drawing units per model unit.
    double getUnitFactor() const { return mUnitFactor; }
    // Whether dimension entities go to the writer now: its writer is active and dimensions are not exploded.
    bool takesDimensionEntities() { return mWriter.isActive() && !getOptionAlpha(); }

private:
    DWGDirectToolkit::EntityWriter& mWriter;
    double mUnitFactor;
};
