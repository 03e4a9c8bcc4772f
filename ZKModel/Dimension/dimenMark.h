#pragma once
// dimenMark: one measured point of a dimension line: its distance from the line's start along the line, its
// signed distance from the line to the marked point (positive to the line's right), the marked object, the
// part of it that is meant (a DimenMarkType shared by the mark's copies), the part's index inside its owner,
// the extension-line settings, the offset of the number of the segment that ends here, and the moving flag
// that the line sets while the marked object is being moved.
//
// The identifier-based object reference and the stream record of a mark are still to come; until then the
// marked object is held as a plain pointer.

#include <cstdint>
#include <memory>

#include "ZKCommon/Geometry/vector.h"
#include "ZKModel/Dimension/DimenMarkType.h"

class lobject;

class dimenMark
{
public:
    // The extension settings of a new mark: three inches each way, following the line's defaults, stretching.
    dimenMark();
    dimenMark(const dimenMark& other);
    dimenMark& operator=(const dimenMark& other);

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
    const vector& getNumOffset() const { return mNumOffset; }
    void setNumOffset(const vector& offset) { mNumOffset = offset; }
    bool isMoving() const { return mMoving; }
    void setMoving(bool moving) { mMoving = moving; }

    // ---- Old files: the offset files before version 957 added to the distance (copies start at 0), the kind
    // of the marked object as it reported itself, and its number in files before version 1355.
    double getLegacyOffset() const { return mLegacyOffset; }
    void setLegacyOffset(double offset) { mLegacyOffset = offset; }
    std::int32_t getLegacyType() const { return mLegacyType; }
    void setLegacyType(std::int32_t type) { mLegacyType = type; }
    std::int32_t getLegacyObjectIndex() const { return mLegacyObjectIndex; }
    void setLegacyObjectIndex(std::int32_t index) { mLegacyObjectIndex = index; }

    // ---- Extension line
    double getExtOffset() const { return mExtOffset; }
    void setExtOffset(double offset) { mExtOffset = offset; }
    double getExtAbove() const { return mExtAbove; }
    void setExtAbove(double above) { mExtAbove = above; }
    double getExtBelow() const { return mExtBelow; }
    void setExtBelow(double below) { mExtBelow = below; }
    bool getUseDefaultExt() const { return mUseDefaultExt; }
    void setUseDefaultExt(bool useDefault) { mUseDefaultExt = useDefault; }
    bool getStretch() const { return mStretch; }
    void setStretch(bool stretch) { mStretch = stretch; }
    bool getProximityFixed() const { return mProximityFixed; }
    void setProximityFixed(bool fixed) { mProximityFixed = fixed; }
    bool isCenterline() const { return mCenterline; }
    void setIsCenterline(bool centerline) { mCenterline = centerline; }

private:
    double mDistance = 0.0;
    double mLegacyOffset = 0.0;
    bool mMoving = false;
    double mDistToMark = 0.0;
    lobject* mMarkedObject = nullptr;
    std::shared_ptr<DimenMarkType> mMarkType;
    std::int32_t mLegacyType = -1;
    std::int32_t mLegacyObjectIndex = -1;
    std::int32_t mMarkedIndex = -1;
    double mExtOffset;
    double mExtAbove;
    double mExtBelow;
    bool mUseDefaultExt = true;
    bool mStretch = true;
    bool mProximityFixed = false;
    bool mCenterline = false;
    vector mNumOffset{0.0, 0.0};
};
