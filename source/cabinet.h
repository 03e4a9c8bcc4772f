#pragma once
// cabinet: a cabinet of a floor. So far it holds what a floor asks of it: its cabinet kind (0 base, 1 full
// height, 2 wall, 3 shelf, 4 soffit, 5 partition, 6 and 10 other), its number (negative: none yet) with the
// two numbering groups, and the disconnection from its neighbours before it is deleted.

#include "source/FloorObject.h"

#include <cstdint>

class cabinet : public FloorObject
{
public:
    static constexpr std::int16_t kTypeCode = 15;

    explicit cabinet(std::uint8_t kind = 0) : mKind(kind) {}

    lobject* makeCopy() const override { return new cabinet(*this); }
    std::int16_t which() const override { return kTypeCode; }

    std::uint8_t getCabinetKind() const { return mKind; }
    std::int32_t getNumber() const { return mNumber; }
    void setNumber(std::int32_t number) { mNumber = number; }
    // The numbering groups: standing cabinets (base, full height, wall, partition) are numbered in the first
    // group, shelves and soffits in the second.
    virtual bool isInFirstNumberGroup() const { return mKind <= 2 || mKind == 5; }
    virtual bool isInSecondNumberGroup() const { return mKind == 3 || mKind == 4; }
    // Lets go of the cabinets on its four sides; a cabinet keeps no neighbours yet.
    virtual void disconnectNeighbors() {}

    // A visitor without its own visit for cabinets sees a cabinet as an lobject.
    bool accept(BaseVisitor& guest) override
    {
        return visitAs(*this, guest) || (guest.catchAll() && lobject::accept(guest));
    }
    bool accept(BaseVisitor& guest) const override
    {
        return visitAs(*this, guest) || (guest.catchAll() && lobject::accept(guest));
    }

private:
    std::uint8_t mKind;
    std::int32_t mNumber = -1;
};
