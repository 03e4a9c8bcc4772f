#include "ZKCommon/DrawingContext/GDI3DContext.h"

#include <cmath>
#include <vector>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Views/TrelmViewBase.h"

namespace gdi3d_context_detail {

constexpr const char* kSourcePath = "ZKCommon\\DrawingContext\\GDI3DContext";

Document& documentOfView(const drawingContext& context)
{
    TrelmViewBase* view = context.getViewPtr();
    ZK_THROW_IF_NULL(view);
    return view->getViewDoc();
}

} // namespace gdi3d_context_detail

GDI3DContext::~GDI3DContext()
{
    restoreSolidPen();
}

Document& GDI3DContext::getDocument()
{
    return gdi3d_context_detail::documentOfView(mContext);
}

const Document& GDI3DContext::getDocument() const
{
    return gdi3d_context_detail::documentOfView(mContext);
}

unsigned short GDI3DContext::getLineWeight() const { return mContext.getLineWeight(); }
void GDI3DContext::setLineWeight(unsigned short weight) { mContext.setLineWeight(weight); }
unsigned short GDI3DContext::getLineStyle() const { return mContext.getLineStyle(); }
void GDI3DContext::setLineStyle(unsigned short style) { mContext.setLineStyle(style); }
RGBColor GDI3DContext::getLineColor() const { return mContext.getLineColor(); }
void GDI3DContext::setLineColor(const RGBColor& colour) { mContext.setLineColor(colour); }
bool GDI3DContext::getFirstOutputFlag() const { return mContext.getOptionGolf(); }
double GDI3DContext::getLineWeightScale() const { return mContext.getLineWeightScale(); }
bool GDI3DContext::hasDeviceContext() const { return mContext.getLegacyDC() != nullptr; }
unsigned short GDI3DContext::getValue16() const { return static_cast<unsigned short>(mContext.getOptionHotel()); }
bool GDI3DContext::getSecondOutputFlag() const { return mContext.getOptionBravo(); }
bool GDI3DContext::isColorOutput() const { return mContext.getPrintInColor(); }

void GDI3DContext::selectSolidPen(unsigned short width, const RGBColor& colour)
{
    HDC device = mContext.getLegacyDC();
    if (device == nullptr)
        return;
    restoreSolidPen();
    if (mContext.restoresPensBySaveDC())
        device->saveDC();
    LOGPEN description;
    description.lopnStyle = gdi::PS_SOLID;
    description.lopnWidth = POINT{width, 0};
    description.lopnColor = colour.getColorRef();
    mCreatedPen = gdi::createPenIndirect(description);
    if (mCreatedPen == nullptr) {
        error::assertionFailed(gdi3d_context_detail::kSourcePath, __LINE__, "newPen != 0");
        return;
    }
    mPreviousPen = device->selectObject(mCreatedPen);
}

void GDI3DContext::restoreSolidPen()
{
    if (mCreatedPen == nullptr)
        return;
    if (HDC device = mContext.getLegacyDC()) {
        if (mContext.restoresPensBySaveDC())
            device->restoreDC(-1);
        else
            device->selectObject(mPreviousPen);
    }
    gdi::deleteObject(mCreatedPen);
    mCreatedPen = nullptr;
    mPreviousPen = nullptr;
}

namespace Draw {

void Polygon2D(HDC device, const Face& face)
{
    if (device == nullptr || face.getVertexCount() == 0)
        return;
    std::vector<POINT> points;
    points.reserve(face.getVertexCount());
    for (const Location3& vertex : face.getVertexList())
        points.push_back(POINT{static_cast<std::int32_t>(std::lround(vertex.getX())),
                               static_cast<std::int32_t>(std::lround(vertex.getY()))});
    device->polygon(points.data(), static_cast<int>(points.size()));
}

} // namespace Draw
