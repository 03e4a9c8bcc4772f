#include "source/Stairs/pathSection.h"

#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Interfaces/DocumentDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/OtherObjects/ModelObject.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Stairs/lineBox.h"
#include "ZKModel/Symbol/PartSymbol.h"

namespace path_section_detail {

constexpr const char* kSource = "source/pathSection";
constexpr double kDefaultWidthInches = 39.0;
constexpr int kPartObjectLine = 3193;
constexpr int kConstPartObjectLine = 3203;

// A copy of a symbol of the same class; null when the symbol cannot be copied.
PartSymbol* copyOf(const PartSymbol& symbol)
{
    const auto* const object = dynamic_cast<const lobject*>(&symbol);
    if (object == nullptr)
        return nullptr;
    lobject* const copy = object->makeCopy();
    auto* const copied = dynamic_cast<PartSymbol*>(copy);
    if (copied == nullptr)
        delete copy;
    return copied;
}

} // namespace path_section_detail

pathSection::pathSection()
    : width(path_section_detail::kDefaultWidthInches * sm_in), treadOverhang(sm_inch), treadThickness(sm_inch)
{
    setEndLink(0, kNoLink);
    setEndLink(1, kNoLink);
    setFlagB(kModelFlag2, true);
    pAdd(lineBox::newLineBox());
    setFillObject(FillObject());
}

pathSection::pathSection(const pathSection& other, bool copyLines)
    : Streamable(other), polyLine(other, true, copyLines), materialListComponentObj(other), FaceObject(other),
      RailingObject(other), width(other.width), topHeight(other.topHeight), bottomHeight(other.bottomHeight),
      lowerHeight(other.lowerHeight), order(other.order), topOrder(other.topOrder), goesDown(other.goesDown),
      heightsLocked(other.heightsLocked), showArrow(other.showArrow), makeEndOpenings(other.makeEndOpenings),
      railingLeft(other.railingLeft), railingRight(other.railingRight), hasTreadSurface(other.hasTreadSurface),
      treadOverhang(other.treadOverhang), treadThickness(other.treadThickness)
{
    copySymbolIfUsed(other, kBalusterPart);
    copySymbolIfUsed(other, kNewelPart);
}

PartSymbol* pathSection::copyOfSymbol(const PartSymbol& symbol)
{
    return path_section_detail::copyOf(symbol);
}

void pathSection::copySymbolIfUsed(const pathSection& other, int part)
{
    const PartSymbol* const symbol = other.getPartSymbol(part);
    if (symbol != nullptr && other.getPartStyle(part) == kSymbolStyle)
        symbolHolder(part).reset(path_section_detail::copyOf(*symbol));
}

pathSection::~pathSection()
{
    joinEnd(0, nullptr, 0);
    joinEnd(1, nullptr, 0);
}

// ---- PathDLLInterface

double pathSection::getSideOffset(std::int16_t side, double extra) const
{
    const double half = (width + extra) * 0.5;
    return side == 0 ? -half : half;
}

std::int32_t pathSection::getEndLink(std::int16_t end) const
{
    if (!isEnd(end)) {
        error::assertionFailed(path_section_detail::kSource, __LINE__, "end >= 0 && end < ENDS");
        return kNoLink;
    }
    return endLink[end];
}

void pathSection::setEndLink(std::int16_t end, std::int32_t objectNumber)
{
    if (!isEnd(end)) {
        error::assertionFailed(path_section_detail::kSource, __LINE__, "end >= 0 && end < ENDS");
        return;
    }
    endLink[end] = objectNumber;
}

double pathSection::getTreadThickness() const
{
    return hasTreadSurface ? treadThickness * sm_frac : 0.0;
}

double pathSection::getTreadOverhang() const
{
    return hasTreadSurface ? treadOverhang * sm_frac : 0.0;
}

// ---- Part symbols

std::unique_ptr<PartSymbol>& pathSection::symbolHolder(int part)
{
    return part == kBalusterPart ? balusterSymbol : newelSymbol;
}

const std::unique_ptr<PartSymbol>& pathSection::symbolHolder(int part) const
{
    return part == kBalusterPart ? balusterSymbol : newelSymbol;
}

std::int16_t pathSection::getPartStyle(int part) const
{
    if (part == kBalusterPart)
        return getBalusterType();
    return part == kNewelPart ? getNewelType() : 0;
}

void pathSection::setPartStyle(int part, std::int16_t style)
{
    const std::int16_t stored = style >= 0 && style <= kSymbolStyle ? style : 0;
    if (part == kBalusterPart)
        setBalusterType(stored);
    else if (part == kNewelPart)
        setNewelType(stored);
}

std::int16_t pathSection::checkPartStyle(int part, std::int16_t style) const
{
    if (style < 0)
        return -1;
    return isPart(part) && (style == 1 || style == kSymbolStyle) ? style : 0;
}

std::int16_t pathSection::getPartStyleChecked(int part) const
{
    const std::int16_t style = getPartStyle(part);
    return style >= 0 && style <= kSymbolStyle ? style : 0;
}

std::int16_t pathSection::setPartStyleChecked(int part, std::int16_t style)
{
    const std::int16_t checked = checkPartStyle(part, style);
    if (checked >= 0)
        setPartStyle(part, checked);
    return checked;
}

PartSymbol* pathSection::getPartSymbol(int part) const
{
    return isPart(part) ? symbolHolder(part).get() : nullptr;
}

void pathSection::setPartSymbol(int part, PartSymbol* symbol, bool keep)
{
    if (!isPart(part))
        return;
    std::unique_ptr<PartSymbol>& holder = symbolHolder(part);
    if (holder.get() == symbol)
        return;
    if (keep)
        holder.release();
    holder.reset(symbol);
}

void pathSection::setBalusterSymbol(PartSymbol* symbol)
{
    balusterSymbol.release();
    balusterSymbol.reset(symbol);
}

void pathSection::setNewelSymbol(PartSymbol* symbol)
{
    newelSymbol.release();
    newelSymbol.reset(symbol);
}

const lobject* pathSection::getPartObject(int part) const
{
    if (part < 0 || part >= getNumberofParts()) {
        error::MessagingSystem::control().internalErrorDisplay(
            path_section_detail::kSource, path_section_detail::kConstPartObjectLine, kPartObjectRangeError);
        return nullptr;
    }
    return polyLine::getPartObject(part);
}

lobject* pathSection::getPartObject(int part)
{
    if (part < 0 || part >= getNumberofParts()) {
        error::MessagingSystem::control().internalErrorDisplay(
            path_section_detail::kSource, path_section_detail::kPartObjectLine, kPartObjectRangeError);
        return nullptr;
    }
    return polyLine::getPartObject(part);
}

// ---- Named values

NVPublisher::NVPairMap& pathSection::getNVPairMapImpl() const
{
    static NVPairMap table;
    return table;
}

void pathSection::generateNVPsImpl(NVPairMap& table) const
{
    polyLine::generateNVPsImpl(table);
    for (const char* removed : {"area", "hole_area", "hole_perimeter", "is_closed", "is_hole", "thickness",
                                "visible_length", "volume"})
        removeNVP(table, removed);
}

// ---- Plan object

void pathSection::vresize(const location& fixedPoint, double xFactor, double yFactor)
{
    polyLine::vresize(fixedPoint, xFactor, yFactor);
    width *= xFactor;
}

bool pathSection::connectToOthers(Edit& edit, ManagedObjectList& objects, std::set<lobject*>& touched)
{
    const bool first = !touched.contains(this);
    bool changed = polyLine::connectToOthers(edit, objects, touched);
    if (first) {
        const std::array<std::int32_t, ENDS> before = endLink;
        if (getPicture() != nullptr)
            changed = reconnectEnds() || changed;
        changed = changed || endLink != before;
    }
    return changed;
}

bool pathSection::disconnectFromOthers(Edit& edit, std::set<lobject*>& touched)
{
    const bool first = !touched.contains(this);
    bool changed = polyLine::disconnectFromOthers(edit, touched);
    if (first) {
        setEndLink(0, kNoLink);
        setEndLink(1, kNoLink);
        changed = true;
    }
    return changed;
}

void pathSection::moveToFront()
{
    const std::int32_t oldNumber = getSequence();
    polyLine::moveToFront();
    renumberAtEnds(oldNumber);
}

void pathSection::placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from)
{
    const std::int32_t oldNumber = getSequence();
    polyLine::placeInPlanImpl(plan, data, from);
    if (&plan == from)
        renumberAtEnds(oldNumber);
}

void pathSection::setValid3D(bool valid)
{
    applyValid3D(valid);
    polyLine::setValid3D(valid);
}

void pathSection::make3DFaces(Build3D&)
{
    if (needsNetworkRefresh())
        refreshNetwork();
    builtTopHeight = topHeight;
    builtBottomHeight = bottomHeight;
    builtLowerHeight = lowerHeight;
}

void pathSection::afterBFC()
{
    constexpr double kHeightChange = 0.001;
    const bool changed = std::abs(topHeight - builtTopHeight) >= kHeightChange ||
                         std::abs(bottomHeight - builtBottomHeight) >= kHeightChange ||
                         std::abs(lowerHeight - builtLowerHeight) >= kHeightChange;
    if (isValid3D() && changed)
        if (basePlan* const plan = getBasePlanPtr())
            plan->updateAllViews(this, kUpdateObjectArea, true);
}

void pathSection::invalidateRelated3DObjects()
{
    polyLine::invalidateRelated3DObjects();
    invalidateNetwork3D();
}

const polyLineS2* pathSection::getBoundaryPolyline(std::unique_ptr<polyLineS2>& holder, long) const
{
    holder.reset(getNetworkOutline());
    return holder.get();
}

std::optional<location> pathSection::getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const
{
    const std::unique_ptr<polyLineS2> footprint(buildFootprint(false));
    if (std::optional<location> found = footprint->getSnapToPoint2D(kind, from, tolerance))
        return found;
    return polyLine::getSnapToPoint2D(kind, from, tolerance);
}

SnapObject::ExtensionList pathSection::getSnapExtensions2D(SnapFilter kind, const location& from) const
{
    const std::unique_ptr<polyLineS2> footprint(buildFootprint(false));
    SnapObject::ExtensionList found = footprint->getSnapExtensions2D(kind, from);
    return found.empty() ? polyLine::getSnapExtensions2D(kind, from) : found;
}

void pathSection::setManager(managedDocument& document)
{
    for (int part = 0; part < kPartCount; ++part)
        if (auto* const symbol = dynamic_cast<ModelObject*>(getPartSymbol(part)))
            symbol->setManager(document);
    setManagerRailing(document);
    polyLine::setManager(document);
}

void pathSection::unManage()
{
    for (int part = 0; part < kPartCount; ++part)
        if (auto* const symbol = dynamic_cast<ModelObject*>(getPartSymbol(part)))
            symbol->unManage();
    unManageRailing();
    polyLine::unManage();
}

bool pathSection::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || polyLine::accept(guest);
}

bool pathSection::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || polyLine::accept(guest);
}
