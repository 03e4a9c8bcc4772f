#include "ZKCommon/Numeric/unitconv.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/NaturalOrder.h"
#include "ZKCommon/Numeric/Units.h"

#include <array>
#include <locale>
#include <sstream>

namespace unitconv_detail {

// The list text of the core unit names.
constexpr unsigned coreUnitNamesString = 10100;

// The kinds for which getUnit keeps a name of its own; every other kind shares the name of kind 0.
constexpr std::array<unitConverter::UnitType, 13> rememberedKinds{
    unitConverter::Inch,       unitConverter::Millimeter,       unitConverter::Centimeter,
    unitConverter::Foot,       unitConverter::Meter,            unitConverter::SquareInch,
    unitConverter::SquareCentimeter, unitConverter::SquareFoot, unitConverter::SquareMeter,
    unitConverter::CubicInch,  unitConverter::CubicCentimeter,  unitConverter::CubicFoot,
    unitConverter::CubicMeter,
};

// The core units that sample conversions are given in, in this order.
constexpr std::array<unitConverter::UnitType, 14> sampleKinds{
    unitConverter::Foot,       unitConverter::Inch,             unitConverter::Meter,
    unitConverter::Centimeter, unitConverter::SquareFoot,       unitConverter::SquareInch,
    unitConverter::SquareMeter, unitConverter::SquareCentimeter, unitConverter::CubicFoot,
    unitConverter::CubicInch,  unitConverter::CubicMeter,       unitConverter::CubicCentimeter,
    unitConverter::Pound,      unitConverter::Kilogram,
};

} // namespace unitconv_detail

// ---------------------------------------------------------------------------------------------------------
// conversion

unitConverter::conversion::conversion(std::int32_t lPower, std::int32_t mPower, std::int32_t tPower, double toSI,
                                      bool lock, bool primary)
    : mLPower(lPower), mMPower(mPower), mTPower(tPower), mToSI(toSI), mLock(lock), mPrimary(primary)
{
}

double unitConverter::conversion::convertTo(double value) const
{
    if (mToSI == 0.0)
        error::assertionFailed(__FILE__, __LINE__, "mToSI != 0.0");
    return value / mToSI;
}

bool unitConverter::conversion::canConvert(const conversion& other) const
{
    return mLPower == other.mLPower && mMPower == other.mMPower && mTPower == other.mTPower;
}

bool unitConverter::conversion::isSameUnit(const conversion& other) const
{
    return canConvert(other) && mToSI == other.mToSI;
}

bool unitConverter::conversion::operator==(const conversion& other) const
{
    return mLPower == other.mLPower && mMPower == other.mMPower && mToSI == other.mToSI && mLock == other.mLock &&
           mPrimary == other.mPrimary;
}

// ---------------------------------------------------------------------------------------------------------
// unitConverter

unitConverter::unitConverter()
{
    StringUtils::loadStringList(unitconv_detail::coreUnitNamesString, coreUnitCount, mCoreUnitNames, ',');
}

unitConverter& theUnitConverter()
{
    static unitConverter converter;
    return converter;
}

const unitConverter::conversion* unitConverter::getConversion(const std::string& name) const
{
    auto const found = mConversions.find(name);
    return found == mConversions.end() ? nullptr : &found->second;
}

bool unitConverter::convert(const conversion& from, const conversion& to, double x, double& out)
{
    if (!from.canConvert(to))
        return false;
    out = from == to ? x : to.convertTo(from.convertFrom(x));
    return true;
}

bool unitConverter::convert(const std::string& from, const std::string& to, double x, double& out) const
{
    const conversion* const source = getConversion(from);
    const conversion* const target = getConversion(to);
    return source != nullptr && target != nullptr && convert(*source, *target, x, out);
}

void unitConverter::addConversion(const std::string& name, const conversion& record)
{
    mConversions[name] = record;
    applyPrimaryRule(name, record);
}

void unitConverter::addConversion(std::int32_t lPower, std::int32_t mPower, std::int32_t tPower,
                                  const std::string& name, double toSI, bool lock, bool primary)
{
    if (toSI == 0.0)
        error::assertionFailed(__FILE__, __LINE__, "toSI != 0.0");
    addConversion(name, conversion(lPower, mPower, tPower, toSI, lock, primary));
}

bool unitConverter::deleteConversion(const std::string& name)
{
    auto const found = mConversions.find(name);
    if (found == mConversions.end())
        return false;
    conversion const removed = found->second;
    mConversions.erase(found);
    applyPrimaryRule(name, removed);
    return true;
}

// Keeps exactly one primary name per unit where possible: a name stored as primary takes the flag from the
// other names of its unit; a unit left without a primary name gives it to its first name in byte order.
void unitConverter::applyPrimaryRule(const std::string& name, const conversion& record)
{
    bool namePresent = false;
    bool otherIsPrimary = false;
    for (const auto& [entryName, entry] : mConversions) {
        if (entryName == name)
            namePresent = true;
        else if (entry.isSameUnit(record) && entry.getPrimary())
            otherIsPrimary = true;
    }
    if (namePresent && record.getPrimary()) {
        for (auto& [entryName, entry] : mConversions)
            if (entryName != name && entry.isSameUnit(record))
                entry.setPrimary(false);
        return;
    }
    if (otherIsPrimary)
        return;
    for (auto& [entryName, entry] : mConversions) {
        if (entry.isSameUnit(record)) {
            entry.setPrimary(true);
            return;
        }
    }
}

bool unitConverter::getPrimary(const std::string& name, std::string& out) const
{
    const conversion* const record = getConversion(name);
    if (record == nullptr)
        return false;
    for (const auto& [entryName, entry] : mConversions) {
        if (entry.isSameUnit(*record) && entry.getPrimary()) {
            out = entryName;
            return true;
        }
    }
    return false;
}

bool unitConverter::findUnits(const conversion& record, std::vector<std::string>& names, bool primaryOnly) const
{
    names.clear();
    for (const auto& [entryName, entry] : mConversions)
        if (entry.canConvert(record) && (!primaryOnly || entry.getPrimary()))
            names.push_back(entryName);
    sortNaturally(names);
    return !names.empty();
}

bool unitConverter::findUnits(const std::string& name, std::vector<std::string>& names, bool primaryOnly) const
{
    names.clear();
    const conversion* const record = getConversion(name);
    return record != nullptr && findUnits(*record, names, primaryOnly);
}

const std::string& unitConverter::getCoreUnitName(UnitType kind) const
{
    return mCoreUnitNames[static_cast<std::size_t>(kind)];
}

std::string& unitConverter::rememberedUnit(UnitType kind)
{
    if (mRememberedUnits.empty())
        for (UnitType const remembered : unitconv_detail::rememberedKinds)
            mRememberedUnits[remembered] = getCoreUnitName(remembered);
    auto found = mRememberedUnits.find(kind);
    if (found == mRememberedUnits.end())
        found = mRememberedUnits.find(Inch);
    return found->second;
}

const std::string& unitConverter::getUnit(UnitType kind)
{
    std::string& name = rememberedUnit(kind);
    std::string primary;
    if (getPrimary(name, primary))
        name = primary;
    return name;
}

const std::string& unitConverter::getTrelmUnit()
{
    return getUnit(sm_index == 0 ? Inch : Centimeter);
}

const std::string& unitConverter::getTrelmAreaUnit()
{
    return getUnit(sm_index == 0 ? SquareInch : SquareCentimeter);
}

const std::string& unitConverter::getTrelmVolumeUnit()
{
    return getUnit(sm_index == 0 ? CubicInch : CubicCentimeter);
}

std::string unitConverter::generateSampleConversions(const std::string& name, const conversion& record) const
{
    if (name.empty())
        return {};
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(15);
    for (UnitType const kind : unitconv_detail::sampleKinds) {
        const std::string& coreName = getCoreUnitName(kind);
        const conversion* const target = getConversion(coreName);
        double out = 0.0;
        if (target != nullptr && convert(record, *target, 1.0, out))
            text << "1 " << name << " = " << out << ' ' << coreName << '\n';
    }
    return text.str();
}

void unitConverter::takeSnapshot()
{
    mSnapshot = mConversions;
}

void unitConverter::revertToSnapshot()
{
    mConversions = mSnapshot;
}

void unitConverter::clearSnapshot()
{
    mSnapshot.clear();
}
