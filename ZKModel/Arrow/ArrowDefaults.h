#pragma once
// ArrowDefaults: a named set of arrow settings kept by the document's defaults owner (saveable kind 6): the
// arrowhead kind, its size and fill colour, the special-use flag and the references of head and tail. Objects
// that draw an arrow without settings of their own take them from the current set. The set belongs to no
// document, so its references are released from any document when it is written or read.
//
// Stream form (type code 132): the saveable part (name, current flag, identifier), the kind (1 byte), the fill
// colour (ColorInfo record), the size (int16), the special-use flag (1 byte), the head and then the tail
// reference (RelativeReference records). No version gates.

#include <cstdint>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/Interfaces/ArrowInterface.h"
#include "ZKModel/Defaults/DefaultObject.h"
#include "ZKModel/Defaults/SaveableDefaultObject.h"

class arrowInfo;

class __attribute__((visibility("default"))) ArrowDefaults : public ArrowInterface,
                                                             public DefaultObject,
                                                             public SaveableDefaultObject
{
public:
    static constexpr std::int16_t kTypeCode = 132;
    static constexpr std::uint8_t kDefaultArrowType = 11;
    static constexpr std::int32_t kMaxArrowSize = 32767;
    static constexpr std::uint16_t kNoLineWeight = 0xFFFF;

    // Kind 11, the default colour, 5 inches, no special use, empty references; named "Default".
    ArrowDefaults();
    ArrowDefaults(const ArrowDefaults& source);
    // Kind, fill colour, size, special-use flag and both references of the settings; no line weight.
    explicit ArrowDefaults(const arrowInfo& settings);
    ArrowDefaults& operator=(const ArrowDefaults& source);
    ~ArrowDefaults() override;

    // The current arrow set of the defaults owner of the plan's document; null without a managed plan, a
    // document, plan information, a defaults owner or an arrow set.
    static const ArrowDefaults* currentOf(basePlan* plan);

    std::int16_t which() const override { return kTypeCode; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    // ---- As an arrow carrier: always present, and every getter answers the set's own value whatever plan
    // is passed.
    bool canHaveArrow() const override { return true; }
    bool hasArrowStyle() const override { return false; }
    bool isArrowAlwaysPresent() const override { return true; }
    bool getArrowPresent() const override { return true; }
    void setArrowPresent(basePlan*, bool) override {}
    std::uint8_t getArrowType(basePlan* plan) const override { return getArrowTypeDefault(plan); }
    void setArrowType(basePlan*, std::uint8_t type) override { mArrowType = type; }
    std::uint8_t getArrowTypeDefault(basePlan*) const override { return mArrowType; }
    const ColorInfo& getArrowFillColor(basePlan* plan) const override { return getArrowFillColorDefault(plan); }
    void setArrowFillColor(basePlan*, const ColorInfo& colour) override { mFillColor = colour; }
    const ColorInfo& getArrowFillColorDefault(basePlan*) const override { return mFillColor; }
    std::int16_t getArrowSize(basePlan* plan) const override { return getArrowSizeDefault(plan); }
    std::int32_t getMaxArrowSize() const override { return kMaxArrowSize; }
    void setArrowSize(basePlan*, std::int16_t size) override { mArrowSize = size; }
    std::int16_t getArrowSizeDefault(basePlan*) const override { return mArrowSize; }
    bool hasArrowLineWeight() const override { return false; }
    std::uint16_t getArrowLineWeight() const override { return kNoLineWeight; }
    void setArrowLineWeight(std::uint16_t) override {}
    std::uint16_t getArrowLineWeightDefault(basePlan*) const override { return kNoLineWeight; }
    bool canHaveArrowBothEnds() const override { return false; }
    bool hasArrowDefaults() const override { return false; }
    bool getArrowBothEnds() const override { return false; }
    void setArrowBothEnds(bool) override {}
    bool canReverseArrow() const override { return false; }
    bool getArrowReversed() const override { return false; }
    void setArrowReversed(bool) override {}
    bool canHaveSpecialUseArrow() const override { return true; }
    bool getSpecialUseArrow() const override { return mSpecialUse; }
    void setSpecialUseArrow(bool special) override { mSpecialUse = special; }
    const RelativeReference& getHeadReference() const override { return mHeadReference; }
    void setHeadReference(const RelativeReference& reference) override;
    location getHeadLocation() const override { return mHeadReference.getLocation(); }
    const RelativeReference& getTailReference() const override { return mTailReference; }
    void setTailReference(const RelativeReference& reference) override;
    location getTailLocation() const override { return mTailReference.getLocation(); }

private:
    SaveableDefaultObject* do_clone() const override;
    void releaseReferences();

    std::uint8_t mArrowType = kDefaultArrowType;
    ColorInfo mFillColor;
    std::int16_t mArrowSize;
    bool mSpecialUse = false;
    RelativeReference mHeadReference;
    RelativeReference mTailReference;
};
