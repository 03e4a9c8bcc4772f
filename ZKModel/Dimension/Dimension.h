#pragma once
// Dimension: the look of a dimension apart from its geometry, shared by dimension lines, the editor's temporary
// dimension and the saveable dimension defaults: the dimension layer, the arrow type, size and fill colour, the
// two number formats, where the number stands, the plus/minus and tilde switches, the number height, and three
// switches that make the holder follow its current defaults instead of its own values.
//
// "Use the default" is stored as a marker value: layer -1, arrow type 255, arrow size 32766, the fill colour's
// default flag, no number height. The arrow defaults themselves come from the holder (getArrow...Default).
// The three follow-the-defaults switches are only stored, copied, compared and streamed here; the holder's
// overrides of the format and text queries read them.
//
// Stream record (little-endian), each item read only from the version given:
//   LayerID raw layer (> 1457), uint8 arrow type, int16 arrow size, ColorInfo fill colour (these three > 1430),
//   first and second numberFormatter, uint8 has-second-format, int32 text location, uint8 plus/minus,
//   uint8 tilde, uint8 first-from-defaults, uint8 second-from-defaults (all > 1472),
//   [int32, uint8, uint8 dropped: 1477 < version < 1492, never written], uint8 text-switches-from-defaults
//   (> 1477), uint8 number height present and, when 1, the double height (> 1680).
// A stream of version 1430 or lower holds nothing of it.

#include <cstdint>
#include <optional>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Interfaces/ArrowInterface.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Numeric/NumberFormatter.h"

class baseIOStream;

class Dimension : public ArrowInterface
{
public:
    enum TextLocation : std::int32_t { kTextInLine = 0, kTextAbove = 1 };

    static constexpr std::uint8_t kDefaultArrowType = 255;
    static constexpr std::int16_t kDefaultArrowSize = 32766;

    Dimension();
    // The given arrow; a black fill of its own; every follow-the-defaults switch set to followDefaults.
    Dimension(const std::uint8_t& arrowType, std::int16_t arrowSize, bool followDefaults);
    Dimension(const Dimension& other) = default;
    Dimension& operator=(const Dimension& other) = default;
    virtual ~Dimension();

    bool operator==(const Dimension& other) const;
    bool operator!=(const Dimension& other) const { return !(*this == other); }

    LayerID getRawDimLayerIndex() const { return rawDimLayerIndex; }
    void setRawDimLayerIndex(LayerID layer) { rawDimLayerIndex = layer; }
    LayerID getDefaultDimLayerIndex() const { return LayerID(-1); }

    // ---- Arrows: with a plan, the marker values answer (and equal values store) the holder's defaults.
    std::uint8_t getArrowType(basePlan* plan) const override;
    void setArrowType(basePlan* plan, std::uint8_t type) override;
    std::int16_t getArrowSize(basePlan* plan) const override;
    void setArrowSize(basePlan* plan, std::int16_t size) override;
    bool isArrowSizeDefault() const { return arrowSize == kDefaultArrowSize; }
    const ColorInfo& getArrowFillColor(basePlan* plan) const override;
    void setArrowFillColor(basePlan* plan, const ColorInfo& colour) override;
    // A dimension's arrows: at both ends, always present, never reversed or of special use, with no line weight
    // and no references of their own; the ends are the holder's (none here).
    std::int32_t getMaxArrowSize() const override { return 32767; }
    bool canHaveArrow() const override { return true; }
    bool hasArrowStyle() const override { return true; }
    bool isArrowAlwaysPresent() const override { return true; }
    bool getArrowPresent() const override { return true; }
    void setArrowPresent(basePlan*, bool) override {}
    bool hasArrowLineWeight() const override { return false; }
    std::uint16_t getArrowLineWeight() const override { return 0; }
    void setArrowLineWeight(std::uint16_t) override {}
    std::uint16_t getArrowLineWeightDefault(basePlan*) const override { return 0; }
    bool canHaveArrowBothEnds() const override { return true; }
    bool getArrowBothEnds() const override { return true; }
    void setArrowBothEnds(bool) override {}
    bool canReverseArrow() const override { return false; }
    bool getArrowReversed() const override { return false; }
    void setArrowReversed(bool) override {}
    bool canHaveSpecialUseArrow() const override { return false; }
    bool getSpecialUseArrow() const override { return false; }
    void setSpecialUseArrow(bool) override {}
    const RelativeReference& getHeadReference() const override { return ArrowInterface::getHeadReference(); }
    void setHeadReference(const RelativeReference&) override {}
    const RelativeReference& getTailReference() const override { return ArrowInterface::getTailReference(); }
    void setTailReference(const RelativeReference&) override {}
    bool hasArrowDefaults() const override { return false; }
    location getHeadLocation() const override { return location(); }
    location getTailLocation() const override { return location(); }

    // ---- Numbers: these bodies ignore the plan and answer the stored values.
    virtual bool getHasSecondFormat(const basePlan* plan) const;
    virtual numberFormatter getFirstNumberFormat(const basePlan* plan) const;
    virtual numberFormatter getSecondNumberFormat(const basePlan* plan) const;
    virtual TextLocation getTextLocation(const basePlan* plan) const;
    virtual bool getUsePlusMinus(const basePlan* plan) const;
    virtual bool getUseTilde(const basePlan* plan) const;
    // The own height, else six inches.
    virtual double getNumberHeight() const;
    virtual bool isDefaultType(basePlan* plan, const std::uint8_t& type);
    virtual bool isDefaultSize(basePlan* plan, std::int16_t size);
    // The colours are the same RGB value.
    virtual bool isDefaultFillColor(basePlan* plan, const ColorInfo& colour);

    void setHasSecondFormat(bool hasSecond) { hasSecondFormat = hasSecond; }
    void setFirstNumberFormat(const numberFormatter& format) { firstNumberFormat = format; }
    void setSecondNumberFormat(const numberFormatter& format) { secondNumberFormat = format; }
    void setTextLocation(TextLocation where) { textLocation = where; }
    void setUsePlusMinus(bool use) { usePlusMinus = use; }
    void setUseTilde(bool use) { useTilde = use; }
    const std::optional<double>& getOwnNumberHeight() const { return numberHeight; }
    void setOwnNumberHeight(std::optional<double> height) { numberHeight = height; }
    bool getFirstFormatFromDefaults() const { return firstFormatFromDefaults; }
    void setFirstFormatFromDefaults(bool follow) { firstFormatFromDefaults = follow; }
    bool getSecondFormatFromDefaults() const { return secondFormatFromDefaults; }
    void setSecondFormatFromDefaults(bool follow) { secondFormatFromDefaults = follow; }
    bool getTextSwitchesFromDefaults() const { return textSwitchesFromDefaults; }
    void setTextSwitchesFromDefaults(bool follow) { textSwitchesFromDefaults = follow; }

    // Called by the holder inside its own record.
    baseIOStream& write(baseIOStream& stream) const;
    baseIOStream& read(baseIOStream& stream);

private:
    void readNumberSettings(baseIOStream& stream);
    void readNumberHeight(baseIOStream& stream);

    LayerID rawDimLayerIndex{-1};
    std::uint8_t arrowType = kDefaultArrowType;
    std::int16_t arrowSize = kDefaultArrowSize;
    ColorInfo arrowFillColor;
    numberFormatter firstNumberFormat;
    numberFormatter secondNumberFormat;
    bool hasSecondFormat = false;
    TextLocation textLocation = kTextInLine;
    bool usePlusMinus = false;
    bool useTilde = false;
    bool firstFormatFromDefaults = true;
    bool secondFormatFromDefaults = true;
    bool textSwitchesFromDefaults = true;
    std::optional<double> numberHeight;
};
