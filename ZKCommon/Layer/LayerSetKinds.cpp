// The set-ups that turn a copy of a layer set into a set of one of the default kinds (camera, framing,
// reference display, ...).
#include <algorithm>
#include <functional>
#include <initializer_list>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Layer/layerSet.h"

namespace layer_set_kinds_detail {

constexpr unsigned kWallPolylineString = 8839;
constexpr unsigned kTrussPolylineString = 8837;
constexpr unsigned kTrussLabelsString = 8838;
constexpr std::int32_t kFirstBuiltInLayer = -88;

bool contains(std::initializer_list<std::int32_t> numbers, std::int32_t number)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

bool inRange(std::int32_t number, std::int32_t first, std::int32_t last)
{
    return number >= first && number <= last;
}

bool isBuiltIn(std::int32_t number)
{
    return inRange(number, kFirstBuiltInLayer, kLastBuiltInLayer);
}

void forEachSpec(layerSet& set, const std::function<void(layerSpec&)>& action)
{
    for (const auto& entry : set)
        action(*entry.second);
}

void makePlain(layerSpec& spec, const RGBColor& colour)
{
    spec.setLineAttributes(LineAttributes(colour, 1, 0));
}

bool hiddenInAerialView(std::int32_t n)
{
    return contains({-88, -87, -57, -50, -48, -42, -40, -39, -17, -7}, n) || inRange(n, -84, -75) ||
           inRange(n, -22, -19) || inRange(n, -15, -13) || inRange(n, -4, -1);
}

bool shownInFootprint(std::int32_t n)
{
    return contains({-65, -28, -25, -24, -23, -5, 0, 10, 21, 25, 26, 30}, n);
}

bool keepsDisplayInFraming(std::int32_t n)
{
    return !isBuiltIn(n) || contains({-69, -57, -28, -27, 0, 21, 25, 26, 27, 29, 30}, n);
}

bool shownInFraming(std::int32_t n)
{
    return contains({-61, -33, -31, 32}, n) || inRange(n, 1, 5);
}

bool shownInReference(std::int32_t n)
{
    return contains({-65, -28, -25, -24, -23, -18, -5, 16, 18}, n);
}

} // namespace layer_set_kinds_detail

bool layerSet::isAnnotationLayer(LayerID number)
{
    using namespace layer_set_kinds_detail;
    const std::int32_t n = number.getValue();
    return contains({-88, -87, -71, -68, -67, -56, -48, -42, -39, -29, -22, -20, -19, -14, -13, -7, 0, 6, 9, 17, 18},
                    n) ||
           inRange(n, -84, -76) || inRange(n, -4, -1);
}

void layerSet::initAerialViewLayers()
{
    layer_set_kinds_detail::forEachSpec(*this, [](layerSpec& spec) {
        const std::int32_t n = spec.getLayerNumber().getValue();
        spec.setIncludeInMaterialList(false);
        spec.setLayerSpecLocked(true);
        if (layer_set_kinds_detail::hiddenInAerialView(n))
            spec.setLayerSpecDisplayed(false);
        else if (n == -23)
            spec.setLayerSpecDisplayed(true);
    });
}

void layerSet::initCameraLayers(bool fromLegacy, bool sectionView)
{
    const bool keepAnnotations = fromLegacy && sectionView;
    layer_set_kinds_detail::forEachSpec(*this, [&](layerSpec& spec) {
        if (keepAnnotations && isAnnotationLayer(spec.getLayerNumber()))
            return;
        layer_set_kinds_detail::makePlain(spec, RGBColor(0, 0, 0));
        if (fromLegacy)
            spec.setLayerSpecDisplayed(spec.getLayerSpec3DLegacy());
    });
}

void layerSet::initFootprintLayers()
{
    layer_set_kinds_detail::forEachSpec(*this, [](layerSpec& spec) {
        spec.setIncludeInMaterialList(false);
        spec.setLayerSpecDisplayed(layer_set_kinds_detail::shownInFootprint(spec.getLayerNumber().getValue()));
    });
}

void layerSet::initFramingLayers()
{
    layer_set_kinds_detail::forEachSpec(*this, [](layerSpec& spec) {
        const std::int32_t n = spec.getLayerNumber().getValue();
        layer_set_kinds_detail::makePlain(spec, RGBColor(0, 0, 0));
        if (!layer_set_kinds_detail::keepsDisplayInFraming(n))
            spec.setLayerSpecDisplayed(layer_set_kinds_detail::shownInFraming(n));
    });
}

void layerSet::initReferenceLayers(bool fromLegacy)
{
    layer_set_kinds_detail::forEachSpec(*this, [fromLegacy](layerSpec& spec) {
        spec.setIncludeInMaterialList(false);
        spec.setLayerSpecLocked(true);
        layer_set_kinds_detail::makePlain(spec, RGBColor(255, 0, 0));
        spec.setLayerSpecDisplayed(fromLegacy
                                       ? spec.getlayerSpecRefLegacy()
                                       : layer_set_kinds_detail::shownInReference(spec.getLayerNumber().getValue()));
    });
}

void layerSet::initWallDetailLayers()
{
    getLayer(4).setLayerSpecDisplayed(true);
    layerSpec& wallPolyline = getLayer(5);
    wallPolyline.setName(StringUtils::loadString(layer_set_kinds_detail::kWallPolylineString));
    wallPolyline.setLayerSpecDisplayed(false);
    wallPolyline.setLayerSpecLocked(true);
    forceUniqueLayerNames();
}

void layerSet::initTrussDetailLayers()
{
    getLayer(8).setName(StringUtils::loadString(layer_set_kinds_detail::kTrussPolylineString));
    getLayer(6).setName(StringUtils::loadString(layer_set_kinds_detail::kTrussLabelsString));
    getLayer(5).setLayerSpecLocked(true);
    getLayer(8).setLayerSpecLocked(true);
    getLayer(8).setLayerSpecDisplayed(false);
    forceUniqueLayerNames();
}

void layerSet::initModelDetailLayers()
{
    for (const std::int32_t number : {-23, -25, -4, -87, -88, -42})
        getLayer(number).setLayerSpecDisplayed(true);
}

void layerSet::initAllOnLayers()
{
    layer_set_kinds_detail::forEachSpec(*this, [](layerSpec& spec) {
        spec.setLayerSpecDisplayed(true);
        spec.setIncludeInMaterialList(true);
    });
}

void layerSet::initAllOffLayers()
{
    layer_set_kinds_detail::forEachSpec(*this, [](layerSpec& spec) {
        spec.setLayerSpecDisplayed(false);
        spec.setIncludeInMaterialList(false);
    });
}

void layerSet::setUpAsKind(defaultLayerSetType kind, bool fromLegacy)
{
    switch (kind) {
    case kAerialViewLayerSet: initAerialViewLayers(); break;
    case kCameraViewLayerSet: initCameraLayers(fromLegacy, false); break;
    case kPlanFootprintLayerSet: initFootprintLayers(); break;
    case kFramingLayerSet: initFramingLayers(); break;
    case kReferenceDisplayLayerSet: initReferenceLayers(fromLegacy); break;
    case kSectionViewLayerSet: initCameraLayers(fromLegacy, true); break;
    case kWallDetailLayerSet: initWallDetailLayers(); break;
    case kTrussDetailLayerSet: initTrussDetailLayers(); break;
    case kPrintModelLayerSet: initModelDetailLayers(); break;
    case kAllOnLayerSet: initAllOnLayers(); break;
    case kAllOffLayerSet: initAllOffLayers(); break;
    case kCADDetailLayerSet: break;
    }
}
