#pragma once
// dimenMark: one measured point of a dimension line: its distance from the line's start along the line, its
// signed distance from the line to the marked point (positive to the line's right), the marked object, the
// part of it that is meant (a DimenMarkType shared by the mark's copies) and the part's index inside its
// owner. The identifier-based object reference, the extension-line settings and the stream record of a mark
// come with the dimension lines themselves; until then the marked object is held as a plain pointer.

#include <cstdint>
#include <memory>

#include "ZKModel/Dimension/DimenMarkType.h"

class lobject;

class dimenMark
{
public:
    double getDistance() const { return mDistance; }
    void setDistanceFromDimenStart(double distance) { mDistance = distance; }
    double getDistToMark() const { return mDistToMark; }
    void setDistToMark(double distance) { mDistToMark = distance; }
    lobject* getMarkedObject() const { return mMarkedObject; }
    void setMarkedObject(lobject* object) { mMarkedObject = object; }
    std::int32_t getMarkedIndex() const { return mMarkedIndex; }
    void setMarkedIndex(std::int32_t index) { mMarkedIndex = index; }
    const std::shared_ptr<DimenMarkType>& getMarkType() const { return mMarkType; }
    void setMarkType(std::shared_ptr<DimenMarkType> type) { mMarkType = std::move(type); }
    bool isCenterline() const { return mCenterline; }
    void setIsCenterline(bool centerline) { mCenterline = centerline; }

private:
    double mDistance = 0.0;
    double mDistToMark = 0.0;
    lobject* mMarkedObject = nullptr;
    std::int32_t mMarkedIndex = -1;
    std::shared_ptr<DimenMarkType> mMarkType;
    bool mCenterline = false;
};
