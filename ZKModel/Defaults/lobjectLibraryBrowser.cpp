// The generic thumbnail of a plan object in the library browser.

#include "ZKModel/Defaults/lobject.h"

#include <set>
#include <vector>

#include "ZKCommon/DrawingContext/StateSelectors.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/twoThreeTrans.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"

namespace lobject_library_browser_detail {

// The side of the model square a thumbnail starts from, in inches.
constexpr double kThumbnailInches = 10.0;

// Shows every layer of the set in the context that is hidden there, and hides them again when it goes.
class ShownLayers
{
public:
    ShownLayers(drawingContext& dc, const std::set<LayerID>& layers) : mContext(dc)
    {
        for (const LayerID layer : layers)
            if (!dc.isLayerDisplayed(layer)) {
                dc.setLayerDisplayed(layer, true);
                mSwitchedOn.push_back(layer);
            }
    }
    ~ShownLayers()
    {
        for (const LayerID layer : mSwitchedOn)
            mContext.setLayerDisplayed(layer, false);
    }
    ShownLayers(const ShownLayers&) = delete;
    ShownLayers& operator=(const ShownLayers&) = delete;

private:
    drawingContext& mContext;
    std::vector<LayerID> mSwitchedOn;
};

// The transform that shows the object in the rectangle: ten inches square fitted to its size, zoomed onto the
// object's extent in the context's view (when the context has one), with its origin at the rectangle's
// top-left corner.
devTrans thumbnailTransform(const lobject& object, const drawingContext& dc, const tRect<long>& rect)
{
    const double side = kThumbnailInches * sm_in;
    devTrans transform(static_cast<double>(rect.right - rect.left), static_cast<double>(rect.bottom - rect.top),
                       side, side);
    if (const auto* view = dynamic_cast<const TrelmView*>(dc.getViewPtr())) {
        tRect<double> extent;
        object.setObjectRectImpl(*view, extent, twoThreeTrans(&transform, &transform, nullptr));
        transform.rescale(extent);
    }
    transform.translate(static_cast<double>(rect.left), static_cast<double>(rect.top));
    return transform;
}

} // namespace lobject_library_browser_detail

void genericDisplayInLibraryBrowser(lobject& object, drawingContext& dc, const tRect<long>& rect)
{
    using namespace lobject_library_browser_detail;
    const drawingContext::transformSelect selected(dc, thumbnailTransform(object, dc, rect));
    std::set<LayerID> layers;
    object.getAllLayerIndices(layers);
    const ShownLayers shown(dc, layers);
    object.adraw(dc);
}
