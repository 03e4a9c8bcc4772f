#pragma once
// legacyPlanIOInfo: the scratch record of one floor of an old plan file. Old files kept values in each floor's
// record that newer files keep elsewhere (colours by palette index, line colour, weight and type per legacy
// layer, plan-wide settings, dimension and arrow defaults, electrical, foundation and cabinet defaults). The
// floor reader fills this record, the objects read from the same file ask it how old colour numbers and
// legacy layers translate, and the floor plan then moves its contents to the document.
//
// The electrical defaults and the default foundation are default objects of the program; this record holds
// them as DefaultObject and hands them on unchanged.

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKModel/Defaults/DefaultObject.h"
#include "ZKModel/Defaults/defCabData.h"
#include "ZKModel/Plan/subDocInfo.h"

class baseIOStream;

class legacyPlanIOInfo
{
public:
    static constexpr int kNumLegacyLayers = 32;
    static constexpr int kNumLegacyDefaultColors = 32;
    static constexpr int kNumLegacyColors = 40;
    // Streams from this version on carry the electrical defaults.
    static constexpr int kFirstVersionWithElectricalDefaults = 347;

    // The plain settings of an old floor record, with the values assumed for files that lack them.
    struct Settings
    {
        Settings();

        std::uint8_t planByteA;
        std::uint8_t planByteB;
        std::int32_t planWord = 0;
        bool legacyFlag = false;
        std::bitset<128> planOptions;
        std::int16_t setting1 = 0;
        std::int16_t setting2 = 0;
        double length1;
        std::int16_t dimensionSetting1 = 10;
        std::int16_t planLength2;
        std::int16_t planLength3;
        std::int16_t length4;
        std::int16_t length5;
        std::int16_t dimensionSetting2;
        std::int16_t dimensionSetting3;
        std::int16_t dimensionSetting4;
        std::int16_t length6;
        std::uint8_t byteC = 16;
        std::int16_t setting3;
        std::uint8_t setting4 = 0;
        double snapDistance;
        std::uint8_t arrowType = 0;
        std::int16_t arrowSize;
        std::int16_t arrowLength;
        ColorInfo arrowFillColor;
        double calloutSize;
        std::uint8_t calloutFlag = 0;
    };

    // Takes over the electrical defaults (may be empty). Sets the program's snap distance to the old default.
    explicit legacyPlanIOInfo(std::unique_ptr<DefaultObject> electricalMap);
    ~legacyPlanIOInfo();
    legacyPlanIOInfo(const legacyPlanIOInfo&) = delete;
    legacyPlanIOInfo& operator=(const legacyPlanIOInfo&) = delete;

    Settings& getSettings() { return mSettings; }
    const Settings& getSettings() const { return mSettings; }

    // Each reads 32 bytes, one per legacy layer (or default-colour index).
    void readLegacyLayerLineColors(baseIOStream& stream);
    void readLegacyLayerLineWeights(baseIOStream& stream);
    void readLegacyLayerLineTypes(baseIOStream& stream);
    void readLegacyDefaultColors(baseIOStream& stream);
    // 40 colours of red, green and blue bytes.
    void readLegacyColors(baseIOStream& stream);
    // The electrical defaults read themselves from version 347 on; older streams hold none.
    void readElectricalDefaults(baseIOStream& stream);

    // Index checks report an assertion and answer entry 0 (the setter changes nothing).
    std::uint8_t getLegacyLayerLineColor(int layer) const;
    std::uint8_t getLegacyLayerLineWeight(int layer) const;
    std::uint8_t getLegacyLayerLineType(int layer) const;
    void setLegacyLayerLineColor(int layer, std::uint8_t color);
    std::uint8_t getLegacyDefaultColor(int index) const;
    // Colour numbers above 39 (taken as unsigned 16 bits) give pure yellow.
    RGBColor convertOldColor(std::int16_t color) const;

    // Hand the owned object over and forget it; null when none is held.
    std::unique_ptr<DefaultObject> takeDefaultFoundation();
    std::unique_ptr<defCabData> takeDefaultCabData();
    // Reports an assertion when the electrical defaults were taken already (and answers empty).
    std::unique_ptr<DefaultObject> takeElectricalMap();
    void setDefaultFoundation(std::unique_ptr<DefaultObject> foundation) { mDefaultFoundation = std::move(foundation); }
    void setDefaultCabData(std::unique_ptr<defCabData> data) { mDefaultCabData = std::move(data); }

    subDocInfo& getSubDocInfo() { return mSubDocInfo; }
    // Printer set-up, sheet set-up and legacy dimension defaults.
    void setSubDocInfo(const subDocInfo& info) { mSubDocInfo = info; }

private:
    std::uint8_t layerEntry(const std::array<std::uint8_t, kNumLegacyLayers>& table, int layer, int line) const;
    const RGBColor& legacyColor(int index) const;

    std::array<std::uint8_t, kNumLegacyLayers> mLayerLineColors{};
    std::array<std::uint8_t, kNumLegacyLayers> mLayerLineWeights{};
    std::array<std::uint8_t, kNumLegacyLayers> mLayerLineTypes{};
    std::array<std::uint8_t, kNumLegacyDefaultColors> mDefaultColors;
    std::array<RGBColor, kNumLegacyColors> mColors;
    std::unique_ptr<DefaultObject> mServiceMap;
    std::unique_ptr<DefaultObject> mDefaultFoundation;
    std::unique_ptr<defCabData> mDefaultCabData;
    Settings mSettings;
    subDocInfo mSubDocInfo;
};
