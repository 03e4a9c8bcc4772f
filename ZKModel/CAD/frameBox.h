#pragma once
// frameBox: a framing member (stud, joist, rafter, blocking ...) of a framing detail, stream type 68. Only the
// part the CAD object needs is here so far: like a line, a framing member keeps the edge record that files
// older than 1619 store in the CAD object's own record. The member's geometry comes with wall framing.

#include <cstdint>

#include "ZKModel/CAD/CADObject.h"

class frameBox : public CADObject
{
public:
    static constexpr std::int16_t kTypeCode = 68;

    ~frameBox() override;

    std::int16_t which() const override { return kTypeCode; }
    // A visitor without its own visit for this kind sees it as its base kind.
    bool accept(BaseVisitor& guest) override { return visitAs(*this, guest) || (guest.catchAll() && CADObject::accept(guest)); }
    bool accept(BaseVisitor& guest) const override
    {
        return visitAs(*this, guest) || (guest.catchAll() && CADObject::accept(guest));
    }
};
