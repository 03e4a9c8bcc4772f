#pragma once
// arrowInfo: the arrow settings of one object that carries an arrow (a CAD line or polyline, a text arrow, a
// callout leader): arrowhead kind and size, fill colour, line weight, the references that tie tail and head
// to other objects, and the special-use flag. CAD objects keep it as an optional datum.

#include <cstdint>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKModel/Material/OptionalData.h"

class ArrowDefaults;
class ArrowInterface;
class RelativeReferenceOwner;
class managedDocument;

class arrowInfo : public OptionalDatum
{
public:
    static constexpr std::int16_t kTypeCode = 131;
    static constexpr std::int16_t kDefaultArrowType = 11;
    // A size that takes the current default; resizing leaves it alone.
    static constexpr std::int16_t kDefaultSizeMarker = 32766;
    static constexpr std::uint16_t kDefaultLineWeight = 0xFFFF;

    // The defaults; with a source, kind, size, fill colour, line weight and both references come from its
    // getters (the special-use flag does not).
    explicit arrowInfo(const ArrowInterface* source = nullptr);
    // The settings of an arrow set, the special-use flag included; no line weight of its own.
    explicit arrowInfo(const ArrowDefaults& defaults);
    // References are copied without their owners.
    arrowInfo(const arrowInfo& source);
    arrowInfo& operator=(const arrowInfo& source);
    ~arrowInfo() override;

    std::int16_t which() const override { return kTypeCode; }
    OptionalDatum* clone() const override { return makeCopy(); }
    arrowInfo* makeCopy() const { return new arrowInfo(*this); }

    std::int16_t getArrowType() const { return mArrowType; }
    void setArrowType(std::int16_t type) { mArrowType = type; }
    std::int16_t getArrowSize() const { return mArrowSize; }
    void setArrowSize(std::int16_t size) { mArrowSize = size; }
    std::uint16_t getLineWeight() const { return mLineWeight; }
    void setLineWeight(std::uint16_t weight) { mLineWeight = weight; }
    const ColorInfo& getFillColor() const { return mFillColor; }
    void setFillColor(const ColorInfo& colour) { mFillColor = colour; }
    bool getSpecialUseArrow() const { return mSpecialUse; }
    void setSpecialUseArrow(bool special) { mSpecialUse = special; }
    const RelativeReference& getHeadReference() const { return mHeadReference; }
    RelativeReference& getHeadReference() { return mHeadReference; }
    const RelativeReference& getTailReference() const { return mTailReference; }
    RelativeReference& getTailReference() { return mTailReference; }

    // The tail reference's document, else the head reference's, else null.
    managedDocument* getManager() const;
    void setManager(managedDocument& document);
    void unManage();
    void setOwningObject(const RelativeReferenceOwner& owner);

    // The arrow changes direction: head and tail swap.
    void reverse();
    // Scales the size, unless it takes the current default.
    void resize(double factor);

    // Old files (before 335) numbered the kinds differently: 2-4 became 3-5 and 5-254 grew by 2.
    static void arrowTypeConvert(std::int16_t& kind, long version);
    static void arrowTypeConvert(unsigned char& kind, long version);

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    std::int16_t mArrowType = kDefaultArrowType;
    std::int16_t mArrowSize;
    std::uint16_t mLineWeight = kDefaultLineWeight;
    ColorInfo mFillColor;
    RelativeReference mTailReference;
    RelativeReference mHeadReference;
    bool mSpecialUse = false;
};
