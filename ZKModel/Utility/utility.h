#pragma once
// utility: the one extra record a CAD edge (Line) may carry, telling what the edge means to the building object
// that uses it (a room edge, a wall-polyline edge, a truss outline edge ...). The edge keeps it in its optional
// data under kOptionalDatumEdgeRecord and sets the record's back link; the edge must clear that link before it
// deletes the record.

#include <cstdint>

#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKModel/Material/OptionalData.h"

class Line;

// The kinds of edge record.
enum utilityType : std::int16_t {
    kUtilityNone = 0,
    kPlatformEdge = 1,
    kRoomLineKind = 2,
    kWallPolyEdge = 3,
    kStairLineBox = 4,
    kLandingEdge = 5,
    kRoofEdge = 6,
    kTreadEdge = 7,
    kTrussPolyEdge = 8,
    kTrussInfo = 11,
    kRoadEdge = 12,
    kSoffitEdge = 13
};

// The stream type code of the record class of a kind; -1 for a kind without a record class.
std::int16_t whichTypeFromUtilityType(utilityType kind);

class utility : public OptionalDatum, public PictIOStreamable
{
public:
    ~utility() override;

    // A new record of the same kind with all record fields copied and no line.
    virtual utility* makeCopy() const = 0;
    virtual utilityType getUtilityType() const = 0;
    // Copies the record fields of another record of the same kind (not the line).
    virtual void assignu(const utility* other) = 0;
    // Called before a record is deleted in favour of another: lets go of what it links to. Nothing here.
    virtual void prepDelete() {}

    OptionalDatum* clone() const override { return makeCopy(); }

    Line* getLinePtr() const { return mLinePtr; }
    void setLinePtr(Line* line) { mLinePtr = line; }
    // The line; throws (NullPointerRaiser) when the record has none.
    Line* getLinePtrChecked();
    const Line* getLinePtrChecked() const;

    std::int32_t getUtilityValue() const { return mValue; }
    void setUtilityValue(std::int32_t value) { mValue = value; }

    // The record part of the base has nothing of its own in streams (only the bytes that very old streams
    // kept before every object).
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

protected:
    utility() = default;
    // Copies keep the value but not the line.
    utility(const utility& source);
    utility& operator=(const utility& source);
    // Reports an internal error (id) when the record is deleted while its line still refers to it.
    void reportIfStillAttached(const char* file, int line, long id) const;

private:
    Line* mLinePtr = nullptr;
    std::int32_t mValue = 0;
};
