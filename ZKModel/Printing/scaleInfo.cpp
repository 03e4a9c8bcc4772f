#include "ZKModel/Printing/scaleInfo.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/NumberFormatter.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"

#include <cmath>

namespace scale_info_detail {

// 100 times the machine epsilon: the model amount of a scale counts as whole within this.
constexpr double kWholeTolerance = 2.220446e-14;
constexpr int kLargestDenominator = 128;

const std::string& coreName(unitConverter::UnitType kind)
{
    return theUnitConverter().getCoreUnitName(kind);
}

// `value` of unit `from` in unit `to`; the value itself when the units cannot be converted.
double convertOrKeep(const std::string& from, const std::string& to, double value)
{
    double converted = value;
    theUnitConverter().convert(from, to, value, converted);
    return converted;
}

} // namespace scale_info_detail

scaleInfo::scaleInfo()
    : mPaper(0.25), mModel(1.0), mPaperUnit(scale_info_detail::coreName(unitConverter::Inch)),
      mModelUnit(scale_info_detail::coreName(unitConverter::Foot))
{
}

scaleInfo::scaleInfo(double paper, double model, std::string paperUnit, std::string modelUnit)
    : mPaper(paper), mModel(model), mPaperUnit(std::move(paperUnit)), mModelUnit(std::move(modelUnit))
{
}

scaleInfo::scaleInfo(double scale)
{
    using scale_info_detail::coreName;
    bool const metric = sm_index != 0;
    mPaperUnit = coreName(metric ? unitConverter::Centimeter : unitConverter::Inch);
    mModelUnit = coreName(metric ? unitConverter::Meter : unitConverter::Foot);
    mPaper = 1.0;
    mModel = scale_info_detail::convertOrKeep(mPaperUnit, mModelUnit, 1.0) / scale;
    if (std::fabs(mModel - std::nearbyint(mModel)) > scale_info_detail::kWholeTolerance) {
        mModel = 1.0;
        mPaper = scale * scale_info_detail::convertOrKeep(mModelUnit, mPaperUnit, 1.0);
    }
}

double scaleInfo::getScale() const
{
    double const scale = scale_info_detail::convertOrKeep(mPaperUnit, mModelUnit, mPaper) / mModel;
    return std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}

void scaleInfo::scaleTo(double scale)
{
    mPaper *= scale / getScale();
}

std::string scaleInfo::formatAsString() const
{
    using scale_info_detail::kLargestDenominator;
    return formatAsBestFraction(mPaper, kLargestDenominator, true) + " " + mPaperUnit + " = " +
           formatAsBestFraction(mModel, kLargestDenominator, true) + " " + mModelUnit;
}

baseIOStream& scaleInfo::read(baseIOStream& stream)
{
    stream >> mPaper >> mModel;
    stream.readString(mPaperUnit);
    stream.readString(mModelUnit);
    return stream;
}

baseIOStream& scaleInfo::write(baseIOStream& stream) const
{
    stream << mPaper << mModel;
    stream.writeString(mPaperUnit);
    stream.writeString(mModelUnit);
    return stream;
}
