#include "ZKModel/Material/ImageRenderer.h"

#include <cmath>
#include <memory>

#include <wx/bitmap.h>
#include <wx/dc.h>

#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"
#include "ZKCommon/DrawingContext/SystemColors.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Imaging/EnhMetaFile.h"
#include "ZKCommon/Imaging/ImageUtils.h"
#include "ZKCommon/Imaging/ResourceHandler.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKCommon/Window/coreWindow.h"
#include "ZKModel/Material/matDesc.h"

namespace image_renderer_detail {

constexpr int kButtonFaceColour = 15;
constexpr unsigned kNoTextureText = 2853;
constexpr unsigned kNoBackdropText = 2854;
constexpr const char* kNoImageText = "no image";

RECT asRect(const tRect<long>& rect)
{
    return RECT{static_cast<std::int32_t>(rect.left), static_cast<std::int32_t>(rect.top),
                static_cast<std::int32_t>(rect.right), static_cast<std::int32_t>(rect.bottom)};
}

bool renderMetafile(drawingContext& dc, const RECT& rect, const fileString& file)
{
    const std::unique_ptr<EnhMetaFile> metafile = EnhMetaFile::readFromFile(file);
    const wxSharedDC device = dc.getDC();
    if (!metafile || !device)
        return false;
    metafile->Render(device.get(), tPoint<double>{static_cast<double>(rect.left), static_cast<double>(rect.top)},
                     tPoint<double>{static_cast<double>(rect.right - rect.left),
                                    std::fabs(static_cast<double>(rect.bottom - rect.top))});
    return true;
}

// The text centred on one line, over what is there.
void drawCentredText(HDC device, const RECT& rect, const std::string& text)
{
    SIZE extent{0, 0};
    if (!device->getTextExtentPoint32(text.c_str(), static_cast<int>(text.size()), &extent))
        return;
    const unsigned previousAlign = device->setTextAlign(gdi::TA_CENTER | gdi::TA_TOP);
    device->textOut((rect.left + rect.right) / 2, (rect.top + rect.bottom - extent.cy) / 2, text);
    device->setTextAlign(previousAlign);
}

// A one-pixel black frame just inside the rectangle.
void frameRect(HDC device, const RECT& rect)
{
    auto* black = static_cast<HBRUSH>(gdi::getStockObject(gdi::BLACK_BRUSH));
    device->fillRect(RECT{rect.left, rect.top, rect.right, rect.top + 1}, black);
    device->fillRect(RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, black);
    device->fillRect(RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, black);
    device->fillRect(RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, black);
}

bool isDrawable(const imageObj* image)
{
    return image != nullptr && image->isValid() && image->IsOk();
}

// A picture that failed to load counts as none: the text stands in for it.
void paintButton(drawingContext& dc, const tRect<long>& area, imageObj* image, const std::string& text, int angle,
                 bool stretch)
{
    HDC device = dc.getLegacyDC();
    if (device == nullptr)
        return;
    const RECT rect = asRect(area);
    device->fillRect(rect, gdi::getSysColorBrush(kButtonFaceColour));
    if (isDrawable(image))
        ImageUtils::displayImage(dc, rect, *image, angle, stretch, ImageTransColor(0), nullptr, 0, false);
    else if (!text.empty())
        drawCentredText(device, rect, text);
    frameRect(device, rect);
}

} // namespace image_renderer_detail

void ImageRenderer::displayImage(imageObj& image, drawingContext& dc, coreWindow* window, const tRect<long>* rect)
{
    if (window == nullptr || !image_renderer_detail::isDrawable(&image))
        return;
    const tRect<std::int32_t> client = window->getClientRect();
    const double width = client.right - client.left;
    const double height = client.bottom - client.top;
    const double centreX = rect != nullptr ? (rect->right - rect->left) / 2.0 : width / 2.0;
    const double centreY = rect != nullptr ? (rect->bottom - rect->top) / 2.0 : height / 2.0;
    ImageUtils::displayImage(image, dc, location(centreX, centreY), width / image.GetWidth(),
                             height / image.GetHeight(), 0.0);
}

bool ImageRenderer::displayImage(drawingContext& dc, const RECT& rect, const fileString& file, int angle,
                                 bool stretch, ImageTransColor transparency, const RGBColor* color, int tolerance,
                                 bool reflect)
{
    imageObj image(file, true);
    if (image_renderer_detail::isDrawable(&image) &&
        ImageUtils::displayImage(dc, rect, image, angle, stretch, transparency, color, tolerance, reflect))
        return true;
    return image_renderer_detail::renderMetafile(dc, rect, file);
}

bool ImageRenderer::displayImage(drawingContext& dc, const RECT& rect, const fileString& file)
{
    return displayImage(dc, rect, file, 0, false, ImageTransColor(0), nullptr, 0, false);
}

void ImageRenderer::paintImageButton(drawingContext& dc, const tRect<long>& rect, const std::string& bitmapName)
{
    if (bitmapName.empty())
        return;
    const wxBitmap bitmap = ResourceHandler::getHandler().getButtonImage(wxString::FromUTF8(bitmapName));
    std::unique_ptr<imageObj> image = bitmap.IsOk() ? std::make_unique<imageObj>(bitmap) : nullptr;
    image_renderer_detail::paintButton(dc, rect, image.get(), image_renderer_detail::kNoImageText, 0, true);
}

void ImageRenderer::paintImageButton(drawingContext& dc, const tRect<long>& rect, const fileString& file,
                                     const std::string& text, int angle, bool stretch)
{
    std::unique_ptr<imageObj> image;
    if (!file.empty())
        image = std::make_unique<imageObj>(file, false);
    image_renderer_detail::paintButton(dc, rect, image.get(), text, angle, stretch);
}

void ImageRenderer::paintMaterialTexture(drawingContext& dc, const tRect<long>& rect, matDesc* desc)
{
    const std::string text = StringUtils::loadString(image_renderer_detail::kNoTextureText);
    if (desc == nullptr) {
        paintImageButton(dc, rect, fileString(), text, 0, false);
        return;
    }
    const std::shared_ptr<imageObj> texture = desc->getTextureImage();
    image_renderer_detail::paintButton(dc, rect, texture.get(), text, desc->getTexureAngleDeg(), false);
}

void ImageRenderer::paintBackdropButton(drawingContext& dc, const tRect<long>& rect, const fileString& file)
{
    paintImageButton(dc, rect, file, StringUtils::loadString(image_renderer_detail::kNoBackdropText), 0, true);
}
