#pragma once
// Callout: the section and elevation callout of a plan: the callout figure (CalloutBase) with up to 16 hats,
// small triangular pointers outside the figure that show where a section or elevation looks, and the fill of
// the hats.
//
// Hat geometry: for a hat of direction u on a figure of centre C and radius R, the tip is C + 1.5 R u, the base
// centre lies 1.5 R x depth factor back from the tip, and the base corners lie R x width factor to either side.
//
// Stored form (type 27): the callout record (CalloutBase.h), then the hat count (int32) and the hat angles
// (doubles, radians), the width and depth factors (doubles), the hat flags (4 bytes, flag 0 in the lowest bit)
// and the hat fill (FillObject). Older layouts are read by their gates (CalloutStream.cpp).

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/FillObject.h"
#include "ZKModel/Text/CalloutBase.h"

class basePlan;

class Callout : public CalloutBase
{
public:
    static constexpr std::int16_t kTypeCode = 27;
    static constexpr int kHelpIndex = 6027;
    // The plan's callout layer.
    static constexpr std::int32_t kCalloutLayer = -87;
    static constexpr std::size_t kMaxHats = 16;

    enum HatType { WideHat = 0, NarrowHat = 1 };

    // A callout at the centre with the two texts, added to the plan's picture and sized to its texts; then
    // the fixed diameter and its switch are taken.
    Callout(const location& centre, const std::string& textAbove, const std::string& textBelow, double charSize,
            double fixedDiameter, bool useFixedDiameter, Document* document, basePlan* plan);
    // No hats, factors (1, 1), radius 2 inches (a twelfth of that in a layout document).
    explicit Callout(Document* document);
    Callout(const Callout& other) = default;
    Callout& operator=(const Callout& other) = default;
    ~Callout() override;

    // ---- Hats
    const std::vector<double>& getHatAnglesRad() const { return hatAnglesRad; }
    void setHatAnglesRad(const std::vector<double>& angles) { hatAnglesRad = angles; }
    long getHatCount() const { return static_cast<long>(hatAnglesRad.size()); }
    // Clamps the count to 0..16; added hats are 0, or with `assign` each takes the first free preferred angle.
    void setHatCount(long count, bool assign);
    // Wide when the width factor is above 1.25.
    HatType getHatType() const;
    // Wide: factors (1.5, 1.0); any other value narrow: (0.7071, 0.52866).
    void setHatType(HatType type);
    double getHatWidthFactor() const { return hatWidthFactor; }
    double getHatDepthFactor() const { return hatDepthFactor; }
    const std::bitset<32>& getHatFlags() const { return hatFlags; }
    void setHatFlags(const std::bitset<32>& flags) { hatFlags = flags; }
    const FillObject& getHatFill() const { return hatFill; }
    void setHatFill(const FillObject& fill) { hatFill = fill; }

    // ---- Object operations
    lobject* makeCopy() const override { return new Callout(*this); }
    std::int16_t which() const override { return kTypeCode; }
    int getObjectHelpIndex() const override { return kHelpIndex; }
    LayerID getDefaultLayerIndex() const override { return LayerID(kCalloutLayer); }
    // The radius encloses the texts.
    void setup() override;
    // Hats turn with the callout.
    void rotate(transform& trans) override;
    void vreflect(const pvector& axis) override;
    // An old arrow starts on the ray from the centre to its point, a little outside the figure.
    location getStartLoc(short element, const arrowObject& arrow) const override;
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // ---- Stored form
    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;

private:
    void assignFreeAngle(std::size_t entry);
    void readLegacyHatCodes(baseIOStream& stream);
    void readLegacyTextAndArrows(baseIOStream& stream, int version);
    void convertLegacyStyle();

    std::vector<double> hatAnglesRad;
    double hatWidthFactor = 1.0;
    double hatDepthFactor = 1.0;
    std::bitset<32> hatFlags;
    FillObject hatFill;
};
