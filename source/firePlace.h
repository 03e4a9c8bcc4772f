#pragma once
// firePlace: the fireplace part of the fireplace objects, the one in a wall (firePlaceO) and the freestanding
// one (firePlaceC). Both go on the built-in fireplace layer by default; the part asks the object it belongs to
// for what the object keeps (its layer).
//
// firePlaceC: a freestanding fireplace, a cabinet with a fireplace part. Persistent type code 17. A visitor
// without its own visit for it sees it as a cabinet.

#include "ZKCommon/Layer/LayerID.h"
#include "source/cabinet.h"

#include <cstdint>

class firePlace
{
public:
    // The built-in layer of fireplaces.
    static constexpr std::int32_t kFireplaceLayer = -32;

    firePlace() = default;
    firePlace(const firePlace&) = default;
    firePlace& operator=(const firePlace&) = default;
    virtual ~firePlace() = default;

    // The layer of the object the fireplace belongs to.
    virtual LayerID getFireplaceLayer() const = 0;
};

class firePlaceC : public cabinet, public firePlace
{
public:
    static constexpr std::int16_t kTypeCode = 17;
    // String 6017, "Fireplace (not in wall)", also its help topic.
    static constexpr short kNameIndex = 6017;

    firePlaceC() = default;

    lobject* makeCopy() const override { return new firePlaceC(*this); }
    std::int16_t which() const override { return kTypeCode; }
    short getObjectNameIndex() const override { return kNameIndex; }
    int getObjectHelpIndex() const override { return kNameIndex; }
    LayerID getDefaultLayerIndex() const override { return LayerID(kFireplaceLayer); }
    LayerID getFireplaceLayer() const override { return getLayerIndex(); }

    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
};
