// imageObj: rescaling, turning, mirroring and cutting out, with the alpha channel following the pixels.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "ZKCommon/Imaging/imageObj.h"

namespace image_geometry_detail {

constexpr double quarterTurnTolerance = 100.0 * DBL_EPSILON;

// The alpha bytes as a grey picture, so that wxImage's own operations can move them with the pixels.
wxImage alphaAsGrey(const std::vector<unsigned char>& alpha, int width, int height)
{
    wxImage grey(width, height, false);
    unsigned char* out = grey.GetData();
    for (std::size_t i = 0; i < alpha.size(); ++i)
        std::fill_n(out + i * 3, 3, alpha[i]);
    return grey;
}

std::vector<unsigned char> redChannel(const wxImage& image)
{
    const std::size_t count = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    std::vector<unsigned char> red(count);
    const unsigned char* pixels = image.GetData();
    for (std::size_t i = 0; i < count; ++i)
        red[i] = pixels[i * 3];
    return red;
}

bool isNear(double a, double b)
{
    return std::fabs(a - b) < quarterTurnTolerance;
}

// The picture turned by `angle` radians: exact quarter and half turns near their angles, else wxImage's
// rotation, which grows the picture and fills the uncovered corners with the mask colour (black without one).
wxImage turned(const wxImage& image, double angle, const wxPoint& centre, bool interpolate)
{
    if (isNear(angle, M_PI_2))
        return image.Rotate90(false);
    if (isNear(angle, -M_PI_2))
        return image.Rotate90(true);
    if (isNear(std::fabs(angle), M_PI))
        return image.Rotate90(true).Rotate90(true);
    return image.Rotate(angle, centre, interpolate);
}

void reverseRow(unsigned char* row, int width, int bytesPerPixel)
{
    for (int left = 0, right = width - 1; left < right; ++left, --right)
        std::swap_ranges(row + left * bytesPerPixel, row + (left + 1) * bytesPerPixel, row + right * bytesPerPixel);
}

} // namespace image_geometry_detail

wxImage& imageObj::Rescale(int width, int height)
{
    using namespace image_geometry_detail;
    if (width == GetWidth() && height == GetHeight())
        return *this;
    const bool fullAlpha = hasFullAlpha();
    const int oldWidth = GetWidth();
    const int oldHeight = GetHeight();
    wxImage::Rescale(width, height, wxIMAGE_QUALITY_NORMAL);
    if (fullAlpha)
        alpha = redChannel(alphaAsGrey(alpha, oldWidth, oldHeight).Rescale(width, height, wxIMAGE_QUALITY_NORMAL));
    return *this;
}

void imageObj::rotate(double angle, const wxPoint& centre, bool interpolate)
{
    using namespace image_geometry_detail;
    if (std::fabs(angle) < quarterTurnTolerance)
        return;
    const bool fullAlpha = hasFullAlpha();
    const wxImage oldAlpha = fullAlpha ? alphaAsGrey(alpha, GetWidth(), GetHeight()) : wxImage();
    wxImage::operator=(turned(*this, angle, centre, interpolate));
    if (!fullAlpha)
        return;
    alpha = redChannel(turned(oldAlpha, angle, centre, interpolate));
    makeAlphaChannel(true);
}

void imageObj::reflect()
{
    using image_geometry_detail::reverseRow;
    if (!IsOk())
        return;
    const int width = GetWidth();
    const int height = GetHeight();
    unsigned char* pixels = GetData();
    const bool fullAlpha = hasFullAlpha();
#pragma omp parallel for schedule(static)
    for (int row = 0; row < height; ++row)
    {
        reverseRow(pixels + static_cast<std::size_t>(row) * width * 3, width, 3);
        if (fullAlpha)
            reverseRow(alpha.data() + static_cast<std::size_t>(row) * width, width, 1);
    }
}

imageObj imageObj::getSubImage(const wxRect& rect) const
{
    using namespace image_geometry_detail;
    imageObj part;
    part = GetSubImage(rect);
    if (hasFullAlpha())
        part.alpha = redChannel(alphaAsGrey(alpha, GetWidth(), GetHeight()).GetSubImage(rect));
    return part;
}

double imageObj::calcDrawStretch(double scaleX, double scaleY) const
{
    return std::max(scaleX, scaleY);
}

location imageObj::calcUpperLeft(const location& centre, double scaleX, double scaleY) const
{
    return location(centre.pGetx() - GetWidth() * scaleX / 2.0, centre.pGety() - GetHeight() * scaleY / 2.0);
}

// The picture turns about its own middle; the caller places it at the centre.
bool imageObj::drawPrep(const location& /*centre*/, double scaleX, double scaleY, double angle)
{
    if (scaleX == 0.0 || scaleY == 0.0)
        return false;
    const double stretch = calcDrawStretch(scaleX, scaleY);
    const int width = static_cast<int>(std::lround(GetWidth() * scaleX / stretch));
    const int height = static_cast<int>(std::lround(GetHeight() * scaleY / stretch));
    if (width <= 0 || height <= 0)
        return false;
    Rescale(width, height);
    if (angle != 0.0)
        rotate(angle, wxPoint(GetWidth() / 2, GetHeight() / 2), true);
    return true;
}

void imageObj::makeAlphaChannel(bool keepAlpha)
{
    if (!IsOk() || !HasMask() || (hasFullAlpha() && !keepAlpha))
        return;
    const std::size_t count = static_cast<std::size_t>(GetWidth()) * GetHeight();
    alpha.resize(count, 0);
    const unsigned char* pixels = GetData();
    for (std::size_t i = 0; i < count; ++i)
    {
        if (isMaskPixel(pixels + i * 3))
            alpha[i] = 0;
        else if (!keepAlpha)
            alpha[i] = 255;
    }
}
