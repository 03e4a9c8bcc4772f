// Whether a dimension line is displayed, and what the edit tools and the model do to whole lines.

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Interfaces/DocumentDimensionDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Wall/WallDLLInterface.h"

bool dimenLine::temporaryDimensionsDisplayed()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<bool>(prefShowTemporaryDimensions);
}

bool dimenLine::alwaysDisplayed() const
{
    return isTemporary() && temporaryDimensionsDisplayed();
}

bool dimenLine::hidden() const
{
    return isTemporary() && !temporaryDimensionsDisplayed();
}

short dimenLine::isDimDisp(const LayerOwner* owner) const
{
    if (hidden() || mType == kDead)
        return 0;
    if (ownerPlan == nullptr)
        return 1;
    const picture* const pictureOfPlan = ownerPlan->getPicture();
    if (pictureOfPlan == nullptr || owner == nullptr)
        return 0;
    const bool displayed = pictureOfPlan->isObjectDisplayedInContext(*owner, *this);
    return (isTemporary() ? temporaryDimensionsDisplayed() || displayed : displayed) ? 1 : 0;
}

namespace dimen_line_editing_detail {

bool isWall(const lobject* object)
{
    return dynamic_cast<const WallDLLInterface*>(object) != nullptr;
}

// Takes the marks on the object out of the plan's lines: a manual line keeps at least two marks and an
// automatic one three, else the whole line goes. Lines of old files are left alone.
void removeMarksOn(basePlan& plan, const lobject* object)
{
    std::vector<dimenLine*> doomed;
    const std::vector<dimenLine*> lines(plan.getDimList().begin(), plan.getDimList().end());
    for (dimenLine* line : lines) {
        if (line == nullptr || (line->getFlags() & dimenLine::kFlagOldFile) != 0)
            continue;
        std::vector<std::size_t> taken;
        bool deleteLine = false;
        for (std::size_t i = 0; i < line->dMark.size() && !deleteLine; ++i) {
            if (!dimenLine::marksObject(line->dMark[i], object))
                continue;
            plan.updateAllViews(line, kUpdateObjectArea, true);
            const std::size_t remaining = line->dMark.size() - taken.size();
            if (remaining > 3 || (remaining == 3 && line->getType() != dimenLine::kAutomatic))
                taken.push_back(i);
            else
                deleteLine = true;
        }
        if (deleteLine) {
            doomed.push_back(line);
            continue;
        }
        for (auto it = taken.rbegin(); it != taken.rend(); ++it)
            line->dMark.erase(line->dMark.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    for (dimenLine* line : doomed)
        delete line;
}

} // namespace dimen_line_editing_detail

void dimenLine::delDimen(bool, lobject* object, basePlan* plan)
{
    namespace detail = dimen_line_editing_detail;
    if (plan == nullptr)
        return;
    plan->getDimList().remove(nullptr);
    std::set<basePlan*> done{plan};
    detail::removeMarksOn(*plan, object);
    auto* const document = dynamic_cast<DocumentDimensionDLLInterface*>(&plan->getManager());
    if (document == nullptr)
        return;
    document->forEachDimensionedPlan([&](basePlan& other) {
        if (done.insert(&other).second)
            detail::removeMarksOn(other, object);
    });
}

dimenLine* dimenLine::delSection(unsigned i)
{
    if (dMark.empty())
        return nullptr;
    if (i == 0) {
        dMark.erase(dMark.begin());
        return nullptr;
    }
    dimenLine* part = nullptr;
    if (static_cast<std::size_t>(i) + 2 < dMark.size()) {
        basePlan* const plan = getBasePlanPtr();
        ZK_THROW_IF_NULL(getBasePlanPtr());
        auto copy = std::make_unique<dimenLine>(*this);
        const double base = dMark[i + 1].getDistance();
        copy->dMark.assign(dMark.begin() + i + 1, dMark.end());
        for (dimenMark& mark : copy->dMark)
            mark.setDistanceFromDimenStart(mark.getDistance() - base);
        copy->line = PVector3(line.locAlong(base, 0), line.locAlong(dMark.back().getDistance(), 0));
        copy->fixLength();
        part = copy.release();
        plan->addDimList(part, 0);
    }
    if (static_cast<std::size_t>(i) + 1 < dMark.size())
        dMark.resize(i + 1);
    fixLength();
    return part;
}

void dimenLine::openDimClean()
{
    namespace detail = dimen_line_editing_detail;
    dimenLine* part = this;
    bool flag = false;
    std::size_t i = 1;
    while (i < part->dMark.size()) {
        const bool onWall = detail::isWall(part->dMark[i].getMarkedObject());
        if (!onWall || flag) {
            flag = !onWall;
            ++i;
            continue;
        }
        const auto cut = static_cast<unsigned>(i - 1);
        dimenLine* next = part->delSection(cut);
        if (cut == 0)
            next = part; // the rest of the string is what is left of this part
        else if (part != this && part->dMark.size() < 2)
            delete part;
        if (next == nullptr)
            return;
        if (next->dMark.size() < 2) {
            if (next != this)
                delete next;
            return;
        }
        part = next;
        i = 1;
        flag = false;
    }
}

void dimenLine::eraseDimen(TrelmView* view, std::list<dimenLine*>& lines)
{
    ZK_THROW_IF_NULL(view);
    basePlan* const plan = view->getBasePlanPtr();
    bool redrawn = false;
    while (!lines.empty()) {
        dimenLine* const line = lines.front();
        lines.pop_front();
        if (line == nullptr)
            continue;
        if (line->isTemporary()) {
            delete line;
            continue;
        }
        line->clearMoving();
        if (plan != nullptr && line->isDimDisp(view) != 0) {
            plan->updateAllViews(line, kUpdateObjectArea, true);
            redrawn = true;
        }
        line->fixLength();
    }
    if (redrawn)
        plan->updateAllViews(nullptr, kUpdateFull, true);
}

void dimenLine::moveEdge(Edit& edit, long, double distance)
{
    std::optional<Surface> editSurface;
    edit.getEditSurface(editSurface);
    const Surface surfaceOfEdit = editSurface ? *editSurface : Surface();
    pvector onSurface(surfaceOfEdit.toParametric(line.getLoc(0)), surfaceOfEdit.toParametric(line.getLoc(1)));
    onSurface.moveRight(distance);
    setDimenLine(surfaceOfEdit.fromParametric(onSurface.start), surfaceOfEdit.fromParametric(onSurface.getLoc(1)));
    updateDimenLine(false, true);
}

void dimenLine::moveEnd(const Surface& surface, short end, const location& to)
{
    pvector onSurface(surface.toParametric(line.getLoc(0)), surface.toParametric(line.getLoc(1)));
    onSurface.moveEnd(end, to);
    setDimenLine(surface.fromParametric(onSurface.start), surface.fromParametric(onSurface.getLoc(1)));
    updateDimenLine(false, true);
}

void dimenLine::vresize(const location& origin, double xFactor, double yFactor)
{
    const Surface& plane = getSurface();
    pvector flat = getViewParametricPVector();
    flat.vresize(origin, xFactor, yFactor);
    setDimenLine(plane.fromParametric(flat.start), plane.fromParametric(flat.getLoc(1)));
    resizeArrowsAndFont(xFactor);
}

void dimenLine::rotate(transform& trans)
{
    const location start = getViewParametricPVector().start;
    const Vector3 normal = getSurface().calcNormal(start);
    rotate3(transform3::rotateAbout(line.getLoc(0), normal, trans.getRotRadians()));
}
