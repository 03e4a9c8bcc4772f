#include "ZKModel/Printing/sheetSetup.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

namespace sheet_setup_detail {

constexpr long kPrintOverlapPref = 11;
constexpr long kLargestOverlap = 20;
// The paper and the sheet count as the same size within this many inches.
constexpr double kSamePaperTolerance = 0.1;
constexpr double kSameSizeTolerance = 100.0 * std::numeric_limits<double>::epsilon();
constexpr double kConsumerLineScale = 6.25;

void readRect(baseIOStream& stream, tRect<double>& rect)
{
    stream >> rect.left >> rect.top >> rect.right >> rect.bottom;
}

void writeRect(baseIOStream& stream, const tRect<double>& rect)
{
    stream << rect.left << rect.top << rect.right << rect.bottom;
}

bool readFlag(baseIOStream& stream)
{
    std::uint8_t flag = 0;
    stream >> flag;
    return flag != 0;
}

void writeFlag(baseIOStream& stream, bool flag)
{
    stream << static_cast<std::uint8_t>(flag ? 1 : 0);
}

long printOverlapPercent()
{
    long const overlap =
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<long>(kPrintOverlapPref);
    return std::clamp(overlap, 0L, kLargestOverlap);
}

// "8.5\" x 11\"": the default formatting of a string stream.
std::string frameSheetName(double width, double height)
{
    std::ostringstream name;
    name << width << "\" x " << height << '"';
    return name.str();
}

} // namespace sheet_setup_detail

tRect<double> sheetSetup::getSheetRect() const
{
    double width = mSheet.getWidthInches();
    double height = mSheet.getHeightInches();
    if (mLandscape)
        std::swap(width, height);
    return {0.0, 0.0, width, height};
}

void sheetSetup::extractSheetFromPaper()
{
    mLandscape = mPaperLandscape;
    double const width = mPaper.right - mPaper.left;
    double const height = std::fabs(mPaper.bottom - mPaper.top);
    double const shorter = std::min(width, height);
    double const longer = std::max(width, height);
    for (const sheetSize& size : getSheetSizes()) {
        if (size.getWidthInches() == shorter && size.getHeightInches() == longer) {
            mSheet = size;
            return;
        }
    }
}

void sheetSetup::syncFromFrameRect(const tRect<double>& frame)
{
    using sheet_setup_detail::kSameSizeTolerance;
    double const unitsPerInch = sm_exact / mDrawingScale.getScale();
    double width = (frame.right - frame.left) / unitsPerInch;
    double height = std::fabs(frame.bottom - frame.top) / unitsPerInch;
    if (mLandscape)
        std::swap(width, height);
    if (std::fabs(mSheet.getWidthInches() - width) <= kSameSizeTolerance &&
        std::fabs(mSheet.getHeightInches() - height) <= kSameSizeTolerance)
        return;
    mSheet = sheetSize(width, height, false, sheet_setup_detail::frameSheetName(width, height));
}

int sheetSetup::calcPages(double factor, double sheet, double printable, double paper)
{
    if (std::fabs(paper - sheet) < sheet_setup_detail::kSamePaperTolerance)
        return 1;
    // Tenths of a page, rounded halves to even as the current rounding mode does.
    double const tenths = std::nearbyint(10.0 * sheet / (factor * printable));
    if (!std::isfinite(tenths) || tenths <= 0.0 || printable <= 0.0)
        return 1;
    double const pages = std::ceil(tenths / 10.0);
    return pages >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(pages);
}

double sheetSetup::getPageFactor() const
{
    return static_cast<double>(100 - sheet_setup_detail::printOverlapPercent()) * 0.01;
}

int sheetSetup::getPagesWide() const
{
    return calcPages(getPageFactor(), getSheetRect().right - getSheetRect().left, mPrintable.right - mPrintable.left,
                     mPaper.right - mPaper.left);
}

int sheetSetup::getPagesHigh() const
{
    tRect<double> const sheet = getSheetRect();
    return calcPages(getPageFactor(), std::fabs(sheet.bottom - sheet.top), std::fabs(mPrintable.bottom - mPrintable.top),
                     std::fabs(mPaper.bottom - mPaper.top));
}

double sheetSetup::calculateLineScale(double value, double scale) const
{
    double const drawingScale = scale == 0.0 ? mDrawingScale.getScale() : scale;
    return std::fabs(value / (drawingScale * mLineScale.getScaleDPI()));
}

void sheetSetup::calculateConsumerLineScale()
{
    mLineScale = lineScaleInfo(sheet_setup_detail::kConsumerLineScale / mDrawingScale.getScale(),
                               theUnitConverter().getCoreUnitName(unitConverter::Inch));
}

baseIOStream& sheetSetup::read(baseIOStream& stream)
{
    using namespace sheet_setup_detail;
    readRect(stream, mPaper);
    readRect(stream, mPrintable);
    mSheet.read(stream);
    mLandscape = readFlag(stream);
    mPaperLandscape = readFlag(stream);
    mShowSheet = readFlag(stream);
    mShowPageDivisions = readFlag(stream);
    if (stream.getVersion() >= kFirstVersionWithScale)
        mDrawingScale.read(stream);
    if (stream.getVersion() >= kFirstVersionWithLineScale)
        mLineScale.read(stream);
    return stream;
}

baseIOStream& sheetSetup::write(baseIOStream& stream) const
{
    using namespace sheet_setup_detail;
    writeRect(stream, mPaper);
    writeRect(stream, mPrintable);
    mSheet.write(stream);
    for (bool const flag : {mLandscape, mPaperLandscape, mShowSheet, mShowPageDivisions})
        writeFlag(stream, flag);
    mDrawingScale.write(stream);
    mLineScale.write(stream);
    return stream;
}
