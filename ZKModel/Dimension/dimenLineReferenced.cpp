// The dimension defaults a line refers to, the number settings it answers through them, the arrowheads between
// its marks, the defaults set a copied line takes into another document, and the exact-display check.

#include <cmath>

#include <boost/uuid/uuid.hpp>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Interfaces/LibraryIdentity.h"
#include "ZKCommon/Numeric/TypedNumberParsing.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/ArrowHead.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"

namespace dimen_line_referenced_detail {

constexpr const char* kSource = "ZKModel/Dimension/dimenLine";
constexpr int kNoPlanInfoLine = 40;
constexpr int kNoCurrentSetLine = 41;
constexpr int kUnreadableNumberLine = 1909;
constexpr long kUnreadableNumberError = 314000006;
constexpr double kArrowGapSlack = 0.01;
constexpr short kArrowCentredQuestion = 2;

genPlanInfo& requirePlanInfo(const basePlan& plan, const char* expression)
{
    genPlanInfo* const info = DimensionDefaultsLookup::planInfoOf(&plan);
    if (info == nullptr)
        NullPointerRaiser::Throw(expression, kSource, kNoPlanInfoLine);
    return *info;
}

const DimensionDefaultValues& requireCurrent(genPlanInfo& info, const char* expression)
{
    const DimensionDefaultValues* const current = DimensionDefaultsLookup::current(&info);
    if (current == nullptr)
        NullPointerRaiser::Throw(expression, kSource, kNoCurrentSetLine);
    return *current;
}

// The defaults owner of the document behind the associated data; null when it is no document with plan
// information.
DefaultsOwner* ownerOf(const AssociatedData& data)
{
    auto* const document = dynamic_cast<const DocumentInterface*>(&data);
    genPlanInfo* const info = document != nullptr ? const_cast<DocumentInterface*>(document)->getGenPlanInfo() : nullptr;
    GenPlanInfoDLLInterface* const planInfo = info != nullptr ? GenPlanInfoDLLInterface::of(info) : nullptr;
    return planInfo != nullptr ? planInfo->getDefaultsOwner() : nullptr;
}

// An identity that no dimension set of the owner carries: the wanted one when it is free.
boost::uuids::uuid unusedId(DefaultsOwner& owner, const boost::uuids::uuid& wanted)
{
    boost::uuids::uuid id = wanted;
    while (owner.getSaveableDimensionDefault(id) != nullptr)
        id = Library::generateUniqueId();
    return id;
}

// Whether the mark at the index is at least the gap away from its neighbour on the side; a missing neighbour
// leaves room.
bool roomTowards(const dimenLine::MarkList& marks, std::size_t index, bool previous, double gap)
{
    const std::size_t neighbour = previous ? index - 1 : index + 1;
    if (neighbour >= marks.size())
        return true;
    return std::fabs(marks[index].getDistance() - marks[neighbour].getDistance()) >= gap;
}

} // namespace dimen_line_referenced_detail

const DimensionDefaultValues& dimenLine::getReferencedDimensionDefaultFor(const basePlan& plan) const
{
    namespace detail = dimen_line_referenced_detail;
    genPlanInfo& info = detail::requirePlanInfo(plan, "bPlan.getDoc().getGenInfo()");
    if (refDefaultsId)
        if (const DimensionDefaultValues* referenced = DimensionDefaultsLookup::withId(&info, *refDefaultsId))
            return *referenced;
    return detail::requireCurrent(info, "def");
}

const DimensionDefaultValues& dimenLine::numberSourceFor(const basePlan& plan) const
{
    namespace detail = dimen_line_referenced_detail;
    if (refDefaultsId)
        return getReferencedDimensionDefaultFor(plan);
    genPlanInfo& info = detail::requirePlanInfo(plan, "bPlan->getDoc().getGenInfo()");
    return detail::requireCurrent(info, "bPlan->getDoc().getGenInfo()->getCurrentSaveableDimensionDefault()");
}

numberFormatter dimenLine::getFirstNumberFormat(const basePlan* plan) const
{
    if (plan == nullptr || !getFirstFormatFromDefaults())
        return Dimension::getFirstNumberFormat(plan);
    return numberSourceFor(*plan).firstNumberFormat;
}

Dimension::TextLocation dimenLine::getTextLocation(const basePlan* plan) const
{
    if (plan == nullptr || !getFirstFormatFromDefaults())
        return Dimension::getTextLocation(plan);
    return numberSourceFor(*plan).textAbove ? kTextAbove : kTextInLine;
}

numberFormatter dimenLine::getSecondNumberFormat(const basePlan* plan) const
{
    if (plan == nullptr || !getSecondFormatFromDefaults())
        return Dimension::getSecondNumberFormat(plan);
    return numberSourceFor(*plan).secondNumberFormat;
}

bool dimenLine::getHasSecondFormat(const basePlan* plan) const
{
    if (plan == nullptr || !getSecondFormatFromDefaults())
        return Dimension::getHasSecondFormat(plan);
    return numberSourceFor(*plan).hasSecondFormat;
}

bool dimenLine::getUsePlusMinus(const basePlan* plan) const
{
    if (plan == nullptr || !getTextSwitchesFromDefaults())
        return Dimension::getUsePlusMinus(plan);
    return numberSourceFor(*plan).usePlusMinus;
}

bool dimenLine::getUseTilde(const basePlan* plan) const
{
    if (plan == nullptr || !getTextSwitchesFromDefaults())
        return Dimension::getUseTilde(plan);
    return numberSourceFor(*plan).useTilde;
}

double dimenLine::getNumberHeight() const
{
    if (getOwnNumberHeight())
        return *getOwnNumberHeight();
    if (refDefaultsId)
        if (const DimensionDefaultValues* referenced = getReferencedDimensionDefault())
            return referenced->numberHeight;
    return Dimension::getNumberHeight();
}

double dimenLine::getNumberHeightFor(const basePlan& plan) const
{
    namespace detail = dimen_line_referenced_detail;
    if (refDefaultsId && DimensionDefaultsLookup::planInfoOf(getBasePlanPtr()) != nullptr)
        return getNumberHeight();
    if (getOwnNumberHeight())
        return *getOwnNumberHeight();
    if (refDefaultsId)
        return getReferencedDimensionDefaultFor(plan).numberHeight;
    genPlanInfo& info = detail::requirePlanInfo(plan, "bPlan.getDoc().getGenInfo()");
    return detail::requireCurrent(info, "bPlan.getDoc().getGenInfo()->getCurrentSaveableDimensionDefault()")
        .numberHeight;
}

bool dimenLine::checkDrawHead(basePlan* plan, long index, std::int16_t size, std::int16_t side, long,
                              long lastIndex) const
{
    namespace detail = dimen_line_referenced_detail;
    if (plan == nullptr)
        return false;
    const std::int16_t sizeOfArrow = getArrowSize(plan);
    const double centred = ArrowHead::arrowInfo(*plan, getArrowType(plan), sizeOfArrow, detail::kArrowCentredQuestion);
    const std::int16_t wanted = size == kDefaultArrowSize ? getArrowSizeDefault(plan) : size;
    double gap = sm_frac * wanted - detail::kArrowGapSlack;
    if (index < 0 || static_cast<std::size_t>(index) >= dMark.size())
        return false;
    const auto at = static_cast<std::size_t>(index);
    if (centred == 0.0)
        gap *= 2.0;
    else if (index > 0 && index < lastIndex &&
             (!detail::roomTowards(dMark, at, true, gap) || !detail::roomTowards(dMark, at, false, gap)))
        return false;
    if (side == 0)
        return index < 1 || detail::roomTowards(dMark, at, true, gap);
    return index >= lastIndex || detail::roomTowards(dMark, at, false, gap);
}

void dimenLine::copyAssociatedDataImpl(const AssociatedData& from, AssociatedData& to)
{
    namespace detail = dimen_line_referenced_detail;
    if (!refDefaultsId)
        return;
    DefaultsOwner* const source = detail::ownerOf(from);
    DefaultsOwner* const target = detail::ownerOf(to);
    if (source == nullptr || target == nullptr)
        return;
    const DimensionDefaults* const set = source->getSaveableDimensionDefault(*refDefaultsId);
    if (set == nullptr)
        return;
    constexpr SaveableDefaultObjectType kind = SaveableDefaultObjectType::Dimension;
    const boost::uuids::uuid sameName =
        SaveableDefaultObject::lookupId(target->getSaveableDefaultObjects(kind), set->getName());
    if (target->getSaveableDimensionDefault(sameName) != nullptr) {
        refDefaultsId = std::make_shared<boost::uuids::uuid>(sameName);
        return;
    }
    std::unique_ptr<SaveableDefaultObject> clone(set->clone());
    const boost::uuids::uuid id = detail::unusedId(*target, set->getId());
    clone->setId(id);
    target->addSaveableDefaultObject(kind, std::move(clone), false);
    refDefaultsId = std::make_shared<boost::uuids::uuid>(id);
}

bool dimenLine::displaysExactly(numberFormatter format, double value, double exact, double* parsed)
{
    namespace detail = dimen_line_referenced_detail;
    format.setShowDenominator(true);
    format.setIncludeLeadingZeros(true);
    format.setIncludeTrailingZeros(true);
    format.setIncludeUnits(true);
    format.setUseThousandsSeparator(false);
    format.setHyphenate(false);
    const std::string text = format.formatNumber(value);
    std::string rest;
    if (!parseNumberWithUnits(text, *parsed, rest)) {
        error::MessagingSystem::control().internalErrorDisplay(detail::kSource, detail::kUnreadableNumberLine,
                                                               detail::kUnreadableNumberError);
        return false;
    }
    return rest.empty() && isNearlyEqual(exact, *parsed, 10000);
}
