#include "ZKModel/Snapping/LimitedWallLayerSnapAlgorithm.h"

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKModel/Snapping/SnapToPoint.h"
#include "ZKModel/Snapping/SnappingExtension.h"
#include "ZKModel/Snapping/WallLayerSnapObject.h"

namespace limited_wall_layer_detail {
// The place reported when the wrapper is asked before it has a wrapped algorithm.
constexpr const char* kSourcePath = "ZKModel/Snapping/LimitedWallLayerSnapAlgorithm";
constexpr unsigned kExecuteOneLine = 49;
constexpr unsigned kExecuteManyLine = 87;
constexpr unsigned kExtensionsLine = 104;
constexpr unsigned kFilterLine = 121;
constexpr unsigned kExtensionTypeLine = 127;
constexpr unsigned kEndPointOrQuadrantLine = 133;
constexpr unsigned kDrawLine = 174;
// canFindExtensions has no line of its own: it reports the one of findExtensions.
constexpr unsigned kCanFindExtensionsLine = kExtensionsLine;

// The candidates with every wall replaced by a temporary layer object of the layers; the temporaries live as
// long as this list.
class WallsAsLayers
{
public:
    WallsAsLayers(SnapAlgorithm::ObjectList const& objects, WallLayerSnapList const& layers)
    {
        substituted.reserve(objects.size());
        for (SnapObject const* object : objects) {
            WallDLLInterface const* wall = object ? WallLayerSnapObject::asWall(*object) : nullptr;
            if (!wall) {
                substituted.push_back(object);
                continue;
            }
            temporaries.push_back(std::make_shared<WallLayerSnapObject>(*wall, layers));
            substituted.push_back(temporaries.back().get());
        }
    }

    SnapAlgorithm::ObjectList substituted;

private:
    std::vector<std::shared_ptr<WallLayerSnapObject>> temporaries;
};

// The object to name in place of a layer object: its wall's own snap object (null when the wall is none).
SnapObject const* nameOf(SnapObject const* object)
{
    auto const* layers = dynamic_cast<WallLayerSnapObject const*>(object);
    return layers ? layers->getWallSnapObject() : object;
}

void nameWallsInResult(SnapToPoint& result)
{
    for (unsigned slot = 0; slot < 2; ++slot) {
        SnapObject const* object = result.getSnapToObject(slot);
        if (dynamic_cast<WallLayerSnapObject const*>(object))
            result.setSnapToObject(nameOf(object), slot);
    }
}
} // namespace limited_wall_layer_detail

LimitedWallLayerSnapAlgorithm::LimitedWallLayerSnapAlgorithm(std::unique_ptr<SnapAlgorithm> wrapped,
                                                             WallLayerSnapList const& layers)
    : mLayers(layers), mSnapAlgorithm(std::move(wrapped))
{
}

LimitedWallLayerSnapAlgorithm::LimitedWallLayerSnapAlgorithm(LimitedWallLayerSnapAlgorithm const& other)
    : SnapAlgorithm(other), mLayers(other.mLayers),
      mSnapAlgorithm(other.mSnapAlgorithm ? other.mSnapAlgorithm->makeCopy() : nullptr)
{
}

std::unique_ptr<SnapAlgorithm> LimitedWallLayerSnapAlgorithm::makeCopy() const
{
    return std::make_unique<LimitedWallLayerSnapAlgorithm>(*this);
}

SnapAlgorithm const& LimitedWallLayerSnapAlgorithm::wrapped(unsigned line) const
{
    if (!mSnapAlgorithm)
        NullPointerRaiser::Throw("mSnapAlgorithm.get()", limited_wall_layer_detail::kSourcePath, line);
    return *mSnapAlgorithm;
}

SnapFilter LimitedWallLayerSnapAlgorithm::getSnapFilter() const
{
    return wrapped(limited_wall_layer_detail::kFilterLine).getSnapFilter();
}

bool LimitedWallLayerSnapAlgorithm::isExtensionSnappingType() const
{
    return wrapped(limited_wall_layer_detail::kExtensionTypeLine).isExtensionSnappingType();
}

bool LimitedWallLayerSnapAlgorithm::isExtensionOrEndPointOrQuadrantSnappingType() const
{
    return wrapped(limited_wall_layer_detail::kEndPointOrQuadrantLine).isExtensionOrEndPointOrQuadrantSnappingType();
}

bool LimitedWallLayerSnapAlgorithm::canFindExtensions() const
{
    return wrapped(limited_wall_layer_detail::kCanFindExtensionsLine).canFindExtensions();
}

bool LimitedWallLayerSnapAlgorithm::executeIMPL(SnapInfo const& info, SnapObject const& object,
                                                SnapToPoint& result) const
{
    SnapAlgorithm const& algorithm = wrapped(limited_wall_layer_detail::kExecuteOneLine);
    WallDLLInterface const* wall = WallLayerSnapObject::asWall(object);
    if (!wall)
        return algorithm.execute(info, object, result);
    const auto layers = std::make_shared<WallLayerSnapObject>(*wall, mLayers);
    const bool found = algorithm.execute(info, *layers, result);
    limited_wall_layer_detail::nameWallsInResult(result);
    return found;
}

bool LimitedWallLayerSnapAlgorithm::executeIMPL(SnapInfo const& info, ObjectList const& objects,
                                                SnapToPoint& result) const
{
    SnapAlgorithm const& algorithm = wrapped(limited_wall_layer_detail::kExecuteManyLine);
    const limited_wall_layer_detail::WallsAsLayers candidates(objects, mLayers);
    const bool found = algorithm.execute(info, candidates.substituted, result);
    limited_wall_layer_detail::nameWallsInResult(result);
    return found;
}

SnapAlgorithm::ExtensionList LimitedWallLayerSnapAlgorithm::findExtensionsIMPL(SnapInfo const& info,
                                                                               ObjectList const& objects,
                                                                               Location3 const& at) const
{
    SnapAlgorithm const& algorithm = wrapped(limited_wall_layer_detail::kExtensionsLine);
    const limited_wall_layer_detail::WallsAsLayers candidates(objects, mLayers);
    ExtensionList extensions = algorithm.findExtensions(info, candidates.substituted, at);
    for (auto const& extension : extensions) {
        if (dynamic_cast<WallLayerSnapObject const*>(extension->getOwner()))
            extension->setOwner(limited_wall_layer_detail::nameOf(extension->getOwner()));
    }
    return extensions;
}

void LimitedWallLayerSnapAlgorithm::drawSnapIMPL(drawingContext& dc, genTrans const& view,
                                                 Location3 const& target) const
{
    wrapped(limited_wall_layer_detail::kDrawLine).drawSnap(dc, view, target);
}

bool LimitedWallLayerSnapAlgorithm::filterAppliesToWallLayers(SnapFilter const& kind)
{
    switch (kind) {
    case kEndPointSnap:
    case kMidPointSnap:
    case kQuadrantSnap:
    case kOnAngleIntersectionSnap:
    case kIntersectionSnap:
    case kObjectSnap:
        return true;
    default:
        return false;
    }
}

void LimitedWallLayerSnapAlgorithm::replaceGenericSnapAlgorithmsWithLimitedAlgorithms(SnapAlgorithmList& algorithms,
                                                                                      WallLayerSnapList const& layers)
{
    for (std::size_t index = 0; index < algorithms.size(); ++index) {
        const auto position = algorithms.begin() + static_cast<std::ptrdiff_t>(index);
        if (!filterAppliesToWallLayers(position->getSnapFilter()))
            continue;
        std::unique_ptr<SnapAlgorithm> taken(algorithms.release(position).release());
        algorithms.insert(algorithms.begin() + static_cast<std::ptrdiff_t>(index),
                          new LimitedWallLayerSnapAlgorithm(std::move(taken), layers));
    }
}

void LimitedWallLayerSnapAlgorithm::replaceGenericSnapAlgorithmsWithMainLayerOnly(SnapAlgorithmList& algorithms)
{
    replaceGenericSnapAlgorithmsWithLimitedAlgorithms(algorithms, mainLayerOnlySnaps());
}

void LimitedWallLayerSnapAlgorithm::replaceGenericSnapAlgorithmsWithSurfaceLayerOnly(SnapAlgorithmList& algorithms)
{
    replaceGenericSnapAlgorithmsWithLimitedAlgorithms(algorithms, surfaceLayerOnlySnaps());
}
