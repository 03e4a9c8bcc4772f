#include "ZKCommon/Imaging/ImageUtils.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <optional>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Colors/rgbColorF.h"
#include "ZKCommon/DrawingContext/MemoryDeviceContext.h"
#include "ZKCommon/DrawingContext/PixelTransfer.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

namespace image_drawing_detail {

constexpr double kPi = 3.14159265358979323846;
// More than this percentage of a picture visible: the whole picture is scaled and drawn.
constexpr double kWholePictureVisiblePercent = 10.0;

// Grey displays under way (user-interface thread only).
int greyDisplays = 0;

// Nearest integer, halves to even.
int roundEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

struct DeviceBox
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// The part of the box inside the context's clip rectangle; nothing when they do not meet.
std::optional<DeviceBox> visibleBox(const DeviceBox& box, drawingContext& dc)
{
    const tRect<double> clip = dc.getDeviceClipRect();
    const DeviceBox visible{std::max(box.left, clip.left), std::max(box.top, clip.top),
                            std::min(box.right, clip.right), std::min(box.bottom, clip.bottom)};
    if (visible.width() <= 0.0 || visible.height() <= 0.0)
        return std::nullopt;
    return visible;
}

// The percentage of the turned picture's box that lies inside the clip rectangle. The picture's width runs
// along the turned x axis and its height across it.
double visiblePercentage(const imageObj& image, drawingContext& dc, const location& centre, double scaleX,
                         double scaleY, double angle)
{
    const double width = image.getWidth() * scaleX;
    const double height = image.getHeight() * scaleY;
    if (width <= 0.0 || height <= 0.0)
        return 0.0;
    const double halfX = (std::abs(std::cos(angle)) * width + std::abs(std::sin(angle)) * height) / 2.0;
    const double halfY = (std::abs(std::sin(angle)) * width + std::abs(std::cos(angle)) * height) / 2.0;
    const DeviceBox box{centre.pGetx() - halfX, centre.pGety() - halfY, centre.pGetx() + halfX,
                        centre.pGety() + halfY};
    const std::optional<DeviceBox> visible = visibleBox(box, dc);
    if (!visible)
        return 0.0;
    return visible->width() / box.width() * (visible->height() / box.height()) * 100.0;
}

void drawImageAlpha(imageObj& image, drawingContext& dc, const location& upperLeft, double scaleX, double scaleY)
{
    HDC target = dc.getLegacyDC();
    const int width = roundEven(image.getWidth() * scaleX);
    const int height = roundEven(image.getHeight() * scaleY);
    if (target == nullptr || width <= 0 || height <= 0)
        return;
    const auto memory = createCompatibleDC(target);
    memory->selectBitmap(image.makeAlphaDIB());
    gdi::BLENDFUNCTION blend;
    blend.AlphaFormat = gdi::AC_SRC_ALPHA;
    gdi::alphaBlend(target, roundEven(upperLeft.pGetx()), roundEven(upperLeft.pGety()), width, height, memory.get(),
                    0, 0, image.getWidth(), image.getHeight(), blend);
}

bool blendingAllowed(drawingContext& dc)
{
    if (!dc.limitsAlphaBlending() || dc.hasMemoryBitmap())
        return true;
    HDC device = dc.getLegacyDC();
    return device != nullptr && (device->getDeviceCaps(LegacyDeviceContext::SHADEBLENDCAPS) &
                                 LegacyDeviceContext::SB_PIXEL_ALPHA) != 0;
}

void drawByTransparency(imageObj& image, drawingContext& dc, const location& upperLeft, double scaleX,
                        double scaleY)
{
    if (blendingAllowed(dc) && image.hasFullAlpha()) {
        drawImageAlpha(image, dc, upperLeft, scaleX, scaleY);
    } else if (image.HasMask()) {
        image.makeAlphaChannel(false);
        drawImageAlpha(image, dc, upperLeft, scaleX, scaleY);
    } else {
        ImageUtils::drawImageOpaque(image, dc, upperLeft, scaleX, scaleY);
    }
}

// Black where the picture is not pure white, pure white transparent, and every pixel that is not wholly
// transparent made opaque.
imageObj silhouetteOf(const imageObj& image)
{
    imageObj silhouette(image);
    silhouette = static_cast<const wxImage&>(image).ConvertToMono(255, 255, 255);
    silhouette.SetMaskColour(255, 255, 255);
    std::vector<unsigned char> alpha = silhouette.getAlpha();
    const long count = static_cast<long>(alpha.size());
#pragma omp parallel for schedule(static)
    for (long index = 0; index < count; ++index)
        if (alpha[static_cast<std::size_t>(index)] != 0)
            alpha[static_cast<std::size_t>(index)] = 255;
    silhouette.setAlpha(alpha);
    return silhouette;
}

// Puts the picture's mask colour and then its mask flag back when the display ends, however it ends.
class MaskRestorer
{
public:
    explicit MaskRestorer(imageObj& image)
        : mImage(image), mHadMask(image.HasMask()), mRed(image.GetMaskRed()), mGreen(image.GetMaskGreen()),
          mBlue(image.GetMaskBlue())
    {
    }
    ~MaskRestorer()
    {
        mImage.SetMaskColour(mRed, mGreen, mBlue);
        mImage.SetMask(mHadMask);
    }
    MaskRestorer(const MaskRestorer&) = delete;
    MaskRestorer& operator=(const MaskRestorer&) = delete;

private:
    imageObj& mImage;
    bool mHadMask;
    unsigned char mRed;
    unsigned char mGreen;
    unsigned char mBlue;
};

// Counts one grey display for its lifetime, also when it ends by an exception.
class GreyDisplayScope
{
public:
    GreyDisplayScope() : mPrevious(greyDisplays) { ++greyDisplays; }
    ~GreyDisplayScope() { greyDisplays = mPrevious; }
    GreyDisplayScope(const GreyDisplayScope&) = delete;
    GreyDisplayScope& operator=(const GreyDisplayScope&) = delete;

private:
    int mPrevious;
};

bool wantsGreyDisplay(drawingContext& dc)
{
    // The preference is read last: colour output never needs it.
    return greyDisplays == 0 && !dc.getPrintInColor() &&
           PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<bool>(
               prefAlwaysDisplayImagesInColor);
}

// A colour the picture does not use becomes its mask colour, so that the corners a turn uncovers are
// transparent.
void maskUncoveredCorners(imageObj& image)
{
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    if (image.FindFirstUnusedColour(&red, &green, &blue, 1, 0, 0))
        image.SetMaskColour(red, green, blue);
}

void drawWholePicture(const imageObj& image, drawingContext& dc, const location& centre, double scaleX,
                      double scaleY, double angle)
{
    imageObj prepared(image);
    if (!prepared.drawPrep(centre, scaleX, scaleY, angle))
        return;
    const double stretch = prepared.calcDrawStretch(scaleX, scaleY);
    ImageUtils::drawImage(prepared, dc, prepared.calcUpperLeft(centre, stretch, stretch), stretch, stretch);
}

void drawVisiblePart(const imageObj& image, drawingContext& dc, const location& centre, double scaleX,
                     double scaleY, double angle)
{
    const double stretch = std::max(scaleX, scaleY);
    const int width = roundEven(image.getWidth() * scaleX / stretch);
    const int height = roundEven(image.getHeight() * scaleY / stretch);
    if (width <= 0 || height <= 0)
        return;
    imageObj copy(image);
    copy.Rescale(width, height);
    if (angle != 0.0)
        copy.rotate(angle, wxPoint(width / 2, height / 2), dc.allowsSmoothRotation());

    const double turnedWidth = copy.getWidth();
    const double turnedHeight = copy.getHeight();
    const DeviceBox box{centre.pGetx() - turnedWidth * stretch / 2.0, centre.pGety() - turnedHeight * stretch / 2.0,
                        centre.pGetx() + turnedWidth * stretch / 2.0, centre.pGety() + turnedHeight * stretch / 2.0};
    const std::optional<DeviceBox> visible = visibleBox(box, dc);
    if (!visible)
        return;
    const double left = std::max(0.0, (visible->left - box.left) / stretch);
    const double top = std::max(0.0, (visible->top - box.top) / stretch);
    const double right = std::min(turnedWidth, left + visible->width() / stretch);
    const double bottom = std::min(turnedHeight, top + visible->height() / stretch);
    const wxRect cut(roundEven(left), roundEven(top), roundEven(right - left), roundEven(bottom - top));
    if (cut.width <= 0 || cut.height <= 0)
        return;

    imageObj part = copy.getSubImage(cut);
    const int drawnWidth = roundEven(part.getWidth() * stretch);
    const int drawnHeight = roundEven(part.getHeight() * stretch);
    if (drawnWidth <= 0 || drawnHeight <= 0)
        return;
    part.Rescale(drawnWidth, drawnHeight);
    ImageUtils::drawImage(part, dc, location(visible->left, visible->top), 1.0, 1.0);
}

} // namespace image_drawing_detail

namespace ImageUtils {

void drawImageOpaque(const imageObj& image, drawingContext& dc, const location& upperLeft, double scaleX,
                     double scaleY)
{
    using image_drawing_detail::roundEven;
    HDC target = dc.getLegacyDC();
    if (target == nullptr)
        return;
    const auto memory = createCompatibleDC(target);
    memory->selectBitmap(image.makeOpaqueDIB());
    const int width = roundEven(image.getWidth() * scaleX);
    const int height = roundEven(image.getHeight() * scaleY);
    const bool shrunk = width < image.getWidth() || height < image.getHeight();
    target->setStretchBltMode(shrunk ? gdi::HALFTONE : gdi::COLORONCOLOR);
    if (width > 0 && height > 0)
        gdi::stretchBlt(target, roundEven(upperLeft.pGetx()), roundEven(upperLeft.pGety()), width, height,
                        memory.get(), 0, 0, image.getWidth(), image.getHeight());
}

void drawImage(imageObj& image, drawingContext& dc, const location& upperLeft, double scaleX, double scaleY)
{
    if (dc.getROP2C() == gdi::R2_BLACK) {
        imageObj silhouette = image_drawing_detail::silhouetteOf(image);
        image_drawing_detail::drawByTransparency(silhouette, dc, upperLeft, scaleX, scaleY);
        return;
    }
    image_drawing_detail::drawByTransparency(image, dc, upperLeft, scaleX, scaleY);
}

void displayImage(imageObj& image, drawingContext& dc, const location& centre, double scaleX, double scaleY,
                  double angle)
{
    using namespace image_drawing_detail;
    if (dc.getLegacyDC() == nullptr)
        return;
    if (wantsGreyDisplay(dc)) {
        GreyDisplayScope grey;
        imageObj greyCopy(image);
        greyCopy.changeToGrey();
        displayImage(greyCopy, dc, centre, scaleX, scaleY, angle);
        return;
    }
    MaskRestorer restoreMask(image);
    if (std::abs(angle) < 10000.0 * DBL_EPSILON)
        angle = 0.0;
    if (angle != 0.0 && !image.HasMask())
        maskUncoveredCorners(image);

    const double visible = visiblePercentage(image, dc, centre, scaleX, scaleY, angle);
    if (visible > kWholePictureVisiblePercent)
        drawWholePicture(image, dc, centre, scaleX, scaleY, angle);
    else if (visible > 0.0)
        drawVisiblePart(image, dc, centre, scaleX, scaleY, angle);
}

bool displayImage(drawingContext& dc, const tagRECT& rect, imageObj& image, int angleDegrees, bool stretch,
                  ImageTransColor kind, const RGBColor* color, int tolerance, bool reflect)
{
    if (!image.isValid())
        return false;
    const double availableWidth = rect.right - rect.left - 1;
    const double availableHeight = rect.bottom - rect.top - 1;
    const double angle = angleDegrees * image_drawing_detail::kPi / 180.0;
    const double cosine = std::abs(std::cos(angle));
    const double sine = std::abs(std::sin(angle));
    double scaleX = availableWidth / (image.getWidth() * cosine + image.getHeight() * sine);
    double scaleY = availableHeight / (image.getWidth() * sine + image.getHeight() * cosine);
    if (!stretch)
        scaleX = scaleY = std::min(scaleX, scaleY);
    const location centre(rect.left + availableWidth / 2.0, rect.top + availableHeight / 2.0);

    const RGBColor transparent = color != nullptr ? *color : RGBColor(0, 0, 0);
    if (kind == transColorTolerance)
        image.makeColorTransparent(transparent, tolerance, false);
    else
        image.setTransparentColor(kind, transparent);
    if (reflect)
        image.reflect();
    displayImage(image, dc, centre, scaleX, scaleY, angle);
    return true;
}

std::shared_ptr<imageObj> get_image_alpha_as_greyscale(std::shared_ptr<const imageObj> image,
                                                       const rgbColorF& color)
{
    if (!image || !image->IsOk() || image->getWidth() <= 0 || image->getHeight() <= 0)
        return nullptr;
    if (image->getAlpha().empty() && (!image->isValid() || !image->HasMask()))
        return nullptr;
    const int width = image->getWidth();
    const int height = image->getHeight();
    const std::unique_ptr<unsigned char[]> bgra(image->copyRGBA(nullptr, false, false));
    auto result = std::make_shared<imageObj>();
    result->Create(width, height, true);
    unsigned char* rgb = result->GetData();
    for (int y = 0; y < height; ++y) {
        // The copy runs from the bottom row up.
        const unsigned char* source = bgra.get() + static_cast<std::size_t>(height - 1 - y) * width * 4;
        for (int x = 0; x < width; ++x, rgb += 3) {
            const unsigned char alpha = source[x * 4 + 3];
            rgb[0] = static_cast<unsigned char>(color.red() * alpha);
            rgb[1] = static_cast<unsigned char>(color.green() * alpha);
            rgb[2] = static_cast<unsigned char>(color.blue() * alpha);
        }
    }
    return result;
}

} // namespace ImageUtils
