#pragma once
// ArrowInterface: an object that can carry an arrow at the ends of a line: its presence, type, size, fill
// colour and line weight, and the relative references that tie its head and tail to other objects. Lines,
// polylines, text leaders, dimensions and the arrow defaults implement it. The foundation supplies only the
// shared empty references, for kinds without references of their own (they call the interface's bodies of
// getHeadReference and getTailReference explicitly).

#include <cstdint>

#include "ZKCommon/Geometry/location.h"

class ColorInfo;
class RelativeReference;
class basePlan;

class ArrowInterface
{
public:
    virtual bool canHaveArrow() const = 0;
    // Whether the arrow's style (type, size, fill) can be set on the object.
    virtual bool hasArrowStyle() const = 0;
    virtual bool isArrowAlwaysPresent() const = 0;
    virtual bool getArrowPresent() const = 0;
    virtual void setArrowPresent(basePlan* plan, bool present) = 0;
    virtual std::uint8_t getArrowType(basePlan* plan) const = 0;
    virtual void setArrowType(basePlan* plan, std::uint8_t type) = 0;
    virtual std::uint8_t getArrowTypeDefault(basePlan* plan) const = 0;
    virtual const ColorInfo& getArrowFillColor(basePlan* plan) const = 0;
    virtual void setArrowFillColor(basePlan* plan, const ColorInfo& colour) = 0;
    virtual const ColorInfo& getArrowFillColorDefault(basePlan* plan) const = 0;
    virtual std::int16_t getArrowSize(basePlan* plan) const = 0;
    virtual std::int32_t getMaxArrowSize() const = 0;
    virtual void setArrowSize(basePlan* plan, std::int16_t size) = 0;
    virtual std::int16_t getArrowSizeDefault(basePlan* plan) const = 0;
    // Whether the arrow has a line weight of its own.
    virtual bool hasArrowLineWeight() const = 0;
    virtual std::uint16_t getArrowLineWeight() const = 0;
    virtual void setArrowLineWeight(std::uint16_t weight) = 0;
    virtual std::uint16_t getArrowLineWeightDefault(basePlan* plan) const = 0;
    // Whether the object can carry arrows at both ends; whether its arrow settings follow its defaults.
    virtual bool canHaveArrowBothEnds() const = 0;
    virtual bool hasArrowDefaults() const = 0;
    virtual bool getArrowBothEnds() const = 0;
    virtual void setArrowBothEnds(bool bothEnds) = 0;
    // Whether the arrow can point the other way, and whether it does.
    virtual bool canReverseArrow() const = 0;
    virtual bool getArrowReversed() const = 0;
    virtual void setArrowReversed(bool reversed) = 0;
    // Whether the object can carry a special-use arrow (such as a section or break arrow).
    virtual bool canHaveSpecialUseArrow() const = 0;
    virtual bool getSpecialUseArrow() const = 0;
    virtual void setSpecialUseArrow(bool special) = 0;
    // The references of head and tail; the bodies here answer the shared empty references.
    virtual const RelativeReference& getHeadReference() const = 0;
    virtual void setHeadReference(const RelativeReference& reference) = 0;
    virtual location getHeadLocation() const = 0;
    virtual const RelativeReference& getTailReference() const = 0;
    virtual void setTailReference(const RelativeReference& reference) = 0;
    virtual location getTailLocation() const = 0;

protected:
    ArrowInterface() = default;
    ArrowInterface(const ArrowInterface&) = default;
    ArrowInterface& operator=(const ArrowInterface&) = default;
    // Objects are never deleted through this interface.
    ~ArrowInterface() = default;
};
