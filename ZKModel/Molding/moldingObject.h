#pragma once
// moldingObject: a molding (base, chair rail, crown or a molding on a cabinet or polyline) as a plan object.
// Walls, rooms, openings, cabinets and other objects keep theirs in a numbered array (SparsePtrArray), so a
// molding knows its slot. Only the plan-object part is here so far: the slot number and visiting; the profile,
// sizes and geometry come with the molding library.

#include <cstdint>

#include "ZKModel/OtherObjects/DeprecatedLObject.h"

class moldingObject : public DeprecatedLObject
{
public:
    ~moldingObject() override;

    // Visited as a molding when the guest visits moldings; otherwise, after the guest's catch-all, as a plan
    // object.
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // The molding's slot in its owner's array; -1 outside one.
    long getSequence() const { return mSequence; }
    void setSequence(long sequence) { mSequence = static_cast<std::int32_t>(sequence); }

protected:
    moldingObject() = default;
    moldingObject(const moldingObject&) = default;

private:
    std::int32_t mSequence = -1;
};
