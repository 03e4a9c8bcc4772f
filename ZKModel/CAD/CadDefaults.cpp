#include "ZKModel/CAD/CadDefaults.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"

namespace cad_defaults_detail {

constexpr int kAngleStyleInt32Version = 1688;
constexpr int kNoTrailingByteVersion = 1773;
constexpr int kStoredFormatVersion = 1520;

std::int16_t defaultNumberSize()
{
    return static_cast<std::int16_t>(4 * sm_inch);
}

void setCommonFormat(numberFormatter& format)
{
    format.setSecondaryUnit("");
    format.setIncludeUnits(true);
    format.setUseSecondaryUnit(false);
    format.setIncludeLeadingZeros(false);
    format.setIncludeTrailingZeros(false);
    format.setUseFixedPrecision(false);
    format.setUseFractions(false);
    format.setForceFractions(false);
    format.setHyphenate(true);
}

void setMetricFormat(numberFormatter& format)
{
    format.setPrimaryUnit(theUnitConverter().getCoreUnitName(unitConverter::Millimeter));
    format.setPrecision(0);
    format.setUseFixedPrecision(true);
    format.setIncludeUnits(false);
}

void setDecimalFeetFormat(numberFormatter& format)
{
    format.setPrimaryUnit("'");
    format.setIncludeLeadingZeros(true);
    format.setIncludeTrailingZeros(true);
    format.setUseFixedPrecision(true);
    format.setPrecision(2);
}

void setFeetAndInchesFormat(numberFormatter& format)
{
    format.setPrimaryUnit("'");
    format.setSecondaryUnit("\"");
    format.setUseSecondaryUnit(true);
    format.setDenominator(16);
    format.setForceFractions(true);
    format.setUseFractions(true);
    format.setPrecision(2);
}

// A stored flag byte: any value other than 0 is true.
bool readFlag(baseIOStream& stream)
{
    std::uint8_t value = 0;
    stream >> value;
    return value != 0;
}

} // namespace cad_defaults_detail

CadDefaults::CadDefaults() : mNumberSize(cad_defaults_detail::defaultNumberSize())
{
    buildDefaultLineLengthFormat();
}

CadDefaults::CadDefaults(const CadDefaults& source) = default;

CadDefaults& CadDefaults::operator=(const CadDefaults& source) = default;

bool CadDefaults::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || DefaultObject::accept(guest);
}

bool CadDefaults::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || DefaultObject::accept(guest);
}

void CadDefaults::setDefaults()
{
    mNumberSize = cad_defaults_detail::defaultNumberSize();
    mDecimalFeet = false;
    mShowArcCenters = false;
    mAngleStyle = 0;
    mFlag5 = false;
    mFlag6 = false;
    buildDefaultLineLengthFormat();
}

void CadDefaults::setupValues(short numberSize, short bits)
{
    mNumberSize = numberSize;
    mDecimalFeet = (bits & 0x02) != 0;
    mShowArcCenters = (bits & 0x10) != 0;
    if ((bits & 0x01) != 0)
        mAngleStyle = kLegacyAngleStyle;
    mFlag5 = (bits & 0x20) != 0;
    mFlag6 = (bits & 0x40) != 0;
}

void CadDefaults::setupCadLineLengthFormat(int version)
{
    if (version < cad_defaults_detail::kStoredFormatVersion)
        buildDefaultLineLengthFormat();
}

void CadDefaults::buildDefaultLineLengthFormat()
{
    using namespace cad_defaults_detail;
    mLineLengthFormat = numberFormatter();
    setCommonFormat(mLineLengthFormat);
    if (sm_index != 0)
        setMetricFormat(mLineLengthFormat);
    else if (mDecimalFeet)
        setDecimalFeetFormat(mLineLengthFormat);
    else
        setFeetAndInchesFormat(mLineLengthFormat);
}

baseIOStream& CadDefaults::write(baseIOStream& stream)
{
    Streamable::write(stream);
    mLineLengthFormat.write(stream);
    stream << mNumberSize << mDecimalFeet << mShowArcCenters << mAngleStyle << mFlag5;
    return stream;
}

baseIOStream& CadDefaults::read(baseIOStream& stream)
{
    using namespace cad_defaults_detail;
    Streamable::read(stream);
    mLineLengthFormat.read(stream);
    stream >> mNumberSize;
    mDecimalFeet = readFlag(stream);
    mShowArcCenters = readFlag(stream);
    if (stream.getVersion() < kAngleStyleInt32Version) {
        std::uint8_t legacyAngle = 0;
        stream >> legacyAngle;
        if (legacyAngle != 0)
            mAngleStyle = kLegacyAngleStyle;
    } else {
        stream >> mAngleStyle;
    }
    mFlag5 = readFlag(stream);
    if (stream.getVersion() < kNoTrailingByteVersion) {
        std::uint8_t skipped = 0;
        stream >> skipped;
    }
    return stream;
}
