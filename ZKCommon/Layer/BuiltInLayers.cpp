// The look of the built-in layers of a new set, the upgrade steps that bring sets read from older files up to
// date, and the repair of the cabinet layers of old record files.
#include <functional>
#include <initializer_list>
#include <vector>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Layer/layerSet.h"

namespace built_in_layers_detail {

using LayerAction = std::function<void(layerSpec&)>;

// A group of built-in layers that share one difference from the default look.
struct LookRule
{
    std::vector<std::int32_t> layers;
    LayerAction apply;
};

// The numbers from `first` to `last`, both included, in ascending order.
std::vector<std::int32_t> range(std::int32_t first, std::int32_t last)
{
    std::vector<std::int32_t> numbers;
    for (std::int32_t number = first; number <= last; ++number)
        numbers.push_back(number);
    return numbers;
}

std::vector<std::int32_t> join(std::initializer_list<std::vector<std::int32_t>> parts)
{
    std::vector<std::int32_t> numbers;
    for (const auto& part : parts)
        numbers.insert(numbers.end(), part.begin(), part.end());
    return numbers;
}

LayerAction colour(unsigned char red, unsigned char green, unsigned char blue)
{
    return [=](layerSpec& spec) { spec.setColor(RGBColor(red, green, blue)); };
}

LayerAction colourIndex(unsigned char index)
{
    return [=](layerSpec& spec) { spec.setColorByIndex(index); };
}

LayerAction lineType(unsigned short type)
{
    return [=](layerSpec& spec) { spec.setLineType(type); };
}

// How the built-in layers of a new set differ from a default layer spec.
const std::vector<LookRule>& newSetLook()
{
    static const std::vector<LookRule> rules = {
        {{-88, -87, -4}, colour(0, 64, 128)},
        {{-86, -66, 19, 23}, colour(128, 64, 0)},
        {{24}, colour(192, 96, 0)},
        {{-21}, colourIndex(0)},
        {{-9, 20}, colourIndex(1)},
        {{-76, -41, -38, -36, -35, -34, -8, -7, -6, 26, 27, 28, 30}, colourIndex(2)},
        {{-70, -23}, colourIndex(3)},
        {{-71, -10, 12}, colourIndex(4)},
        {{-46}, colourIndex(5)},
        {{-30, -5, 29}, colourIndex(7)},
        {{-85, -69, -47, -43, -40, -22, 6, 8, 10, 13, 22, 25}, colourIndex(9)},
        {join({range(-84, -77), {-50, -44, -29, -20, -14, -13, -3}}), colourIndex(11)},
        {{-48, -45, -42, -39, -19, -2, -1, 14}, colourIndex(13)},
        {{11}, colourIndex(14)},
        {{-71, -34, -33, -12, -11, 10, 13, 14}, lineType(1)},
        {{-38, -36}, lineType(2)},
        {{-85, -47, 8, 11, 12, 28}, lineType(3)},
        {{-86, -84, -75, -66, -62, -56, -54, -29, -13, 14, 17, 31},
         [](layerSpec& spec) { spec.setLayerSpecDisplayed(false); }},
        {{-57, -56}, [](layerSpec& spec) { spec.setIncludeInMaterialList(false); }},
        {{-86, -66, -54, 14}, [](layerSpec& spec) { spec.setLayerSpecLocked(true); }},
        {{-56, 1, 2, 3, 4, 5}, [](layerSpec& spec) { spec.setLayerSpec3DLegacy(false); }},
        {{16}, [](layerSpec& spec) { spec.setlayerSpecRefLegacy(true); }},
        {{0}, [](layerSpec& spec) { spec.setSelected(true); }},
    };
    return rules;
}

// An upgrade step that applies to sets read from files older than `below`.
struct UpgradeStep
{
    long below;
    std::function<void(layerSet&, long version)> apply;
};

void styleOf(layerSet& set, std::int32_t target, std::int32_t source)
{
    set.getLayer(target).copyStyle(set.getLayer(source));
}

bool displayed(layerSet& set, std::int32_t number)
{
    return set.getLayer(number).getLayerSpecDisplayed();
}

bool threeD(layerSet& set, std::int32_t number)
{
    return set.getLayer(number).getLayerSpec3DLegacy();
}

void setThreeD(layerSet& set, std::initializer_list<std::int32_t> numbers, bool on)
{
    for (const std::int32_t number : numbers)
        set.getLayer(number).setLayerSpec3DLegacy(on);
}

void renameByDefault(layerSet& set, std::int32_t number)
{
    set.getLayer(number).defaultName();
}

// The name rule for older files applied to the layer's current name.
void legacyName(layerSpec& spec, long version)
{
    const std::string current = spec.getName();
    spec.setLegacyLayerName(current, static_cast<int>(version));
}

void resetLayer(layerSet& set, std::int32_t number, long version)
{
    layerSpec& spec = set.getLayer(number);
    spec.resetStyle();
    legacyName(spec, version);
}

// A layer that takes the style of layer 3 under its own default name, with the 3-D flag set.
void framingFromFloor(layerSet& set, std::int32_t number, long version)
{
    styleOf(set, number, 3);
    layerSpec& spec = set.getLayer(number);
    spec.defaultName();
    legacyName(spec, version);
    spec.setLayerSpec3DLegacy(true);
}

const std::vector<UpgradeStep>& newLayerSteps()
{
    static const std::vector<UpgradeStep> steps = {
        {626,
         [](layerSet& set, long version) {
             resetLayer(set, 19, version);
             set.getLayer(19).setColor(RGBColor(128, 64, 0));
         }},
        {628,
         [](layerSet& set, long version) {
             for (std::int32_t number = 26; number <= 30; ++number)
                 set.getLayer(number).resetStyle();
             for (std::int32_t number = 26; number <= 30; ++number)
                 legacyName(set.getLayer(number), version);
             for (const std::int32_t number : {26, 27, 28, 30})
                 set.getLayer(number).setColorByIndex(2);
             set.getLayer(29).setColorByIndex(7);
             set.getLayer(28).setLineType(3);
         }},
        {821,
         [](layerSet& set, long version) {
             framingFromFloor(set, 31, version);
             set.getLayer(31).setLayerSpecDisplayed(false);
             framingFromFloor(set, 32, version);
         }},
        {1015,
         [](layerSet& set, long) {
             styleOf(set, -61, 3);
             set.getLayer(-61).setLayerSpec3DLegacy(true);
         }},
        {1024,
         [](layerSet& set, long) {
             set.getLayer(17).setLayerSpecDisplayed(false);
             set.getLayer(18).setLayerSpecDisplayed(true);
         }},
        {1051, [](layerSet& set, long) { styleOf(set, -65, -24); }},
        {1081,
         [](layerSet& set, long) {
             styleOf(set, -66, 19);
             set.getLayer(-66).setLayerSpecDisplayed(false);
             set.getLayer(-66).setLayerSpecLocked(true);
         }},
        {1402, [](layerSet& set, long) { styleOf(set, -76, -7); }},
        {1429,
         [](layerSet& set, long) {
             for (std::int32_t number = -77; number >= -84; --number)
                 styleOf(set, number, -20);
         }},
        {1469, [](layerSet& set, long) { set.getLayer(-84).setLayerSpecDisplayed(false); }},
        {1612, [](layerSet& set, long) { styleOf(set, -85, 8); }},
        {1758, [](layerSet& set, long) { styleOf(set, -86, -66); }},
        {1766,
         [](layerSet& set, long) {
             styleOf(set, -87, -4);
             styleOf(set, -88, -4);
         }},
    };
    return steps;
}

const std::vector<UpgradeStep>& conversionSteps()
{
    static const std::vector<UpgradeStep> steps = {
        {968, [](layerSet& set, long) { renameByDefault(set, -21); }},
        {977,
         [](layerSet& set, long) {
             for (const auto& entry : set)
                 entry.second->setSelected(false);
             set.getLayer(0).setSelected(true);
         }},
        {983, [](layerSet& set, long) { setThreeD(set, {16}, displayed(set, -22)); }},
        {989, [](layerSet& set, long) { renameByDefault(set, -31); }},
        {991,
         [](layerSet& set, long) {
             for (const std::int32_t number : {-5, -25, -30, -27, -10, -6, -36, -8, -9, 21})
                 setThreeD(set, {number}, displayed(set, number));
         }},
        {992, [](layerSet& set, long) { renameByDefault(set, -30); }},
        {993, [](layerSet& set, long) { setThreeD(set, {-37}, displayed(set, -25) || displayed(set, -5)); }},
        {995,
         [](layerSet& set, long) {
             const bool normalWalls = displayed(set, -23);
             setThreeD(set, {-23, -12, -11, -18, -38}, normalWalls);
             setThreeD(set, {-28}, displayed(set, -28));
         }},
        {996, [](layerSet& set, long) { setThreeD(set, {-24, -65}, threeD(set, 16)); }},
        {1005, [](layerSet& set, long) { setThreeD(set, {-35, -34, -41}, threeD(set, -6)); }},
        {1006,
         [](layerSet& set, long) {
             setThreeD(set, {13, -54}, threeD(set, 10));
             setThreeD(set, {12}, threeD(set, 11));
         }},
        {1008, [](layerSet& set, long) { setThreeD(set, {7}, threeD(set, -6)); }},
        {1009, [](layerSet& set, long) { setThreeD(set, {25, 26, 30, 29}, threeD(set, 21)); }},
        {1010, [](layerSet& set, long) { setThreeD(set, {-7}, displayed(set, -7)); }},
        {1085,
         [](layerSet& set, long) {
             const RGBColor roomLabels = set.getLayer(-3).getColor();
             set.getLayer(-68).setColor(roomLabels);
             set.getLayer(-67).setColor(roomLabels);
         }},
        {1320,
         [](layerSet& set, long) {
             styleOf(set, -71, -10);
             set.getLayer(-71).setLineType(1);
         }},
        {1359,
         [](layerSet& set, long version) {
             layerSpec& rooms = set.getLayer(-50);
             rooms.defaultName();
             rooms.setLayerSpec3DLegacy(true);
             if (version > 1104)
                 rooms.setLayerSpecDisplayed(true);
         }},
        {1758, [](layerSet& set, long) { renameByDefault(set, -66); }},
    };
    return steps;
}

void applySteps(layerSet& set, const std::vector<UpgradeStep>& steps, long version)
{
    for (const UpgradeStep& step : steps)
        if (version < step.below)
            step.apply(set, version);
}

} // namespace built_in_layers_detail

void layerSet::initLayers()
{
    for (const auto& rule : built_in_layers_detail::newSetLook())
        for (const std::int32_t number : rule.layers)
            rule.apply(layerOrNew(number));
    initNewLayers(0);
}

void layerSet::initNewLayers(long version)
{
    built_in_layers_detail::applySteps(*this, built_in_layers_detail::newLayerSteps(), version);
    if (version != 0)
        convertLayers(static_cast<int>(version));
}

void layerSet::convertLayers(int version)
{
    built_in_layers_detail::applySteps(*this, built_in_layers_detail::conversionSteps(), version);
}

void layerSet::fixCabinetLayers()
{
    for (const std::int32_t number : {-34, -35, -41})
        built_in_layers_detail::styleOf(*this, number, -6);
    built_in_layers_detail::styleOf(*this, -36, -12);
    layerSpec& wallCabinets = getLayer(-34);
    if (wallCabinets.getLineType() == 0)
        wallCabinets.setLineType(1);
}
