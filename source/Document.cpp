#include "source/Document.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IDManager/RelativeReferenceManager.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKCommon/Layer/LayerSpecData.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/TextMacroManager.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/MaterialsList/materialList.h"
#include "ZKModel/Plan/cadPlan.h"
#include "ZKModel/Text/MacroParsable.h"
#include "source/DimensionLineSearch.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/Room/Room.h"

#include <algorithm>
#include <cmath>

namespace document_detail {

constexpr const char* kSourcePath = "source/Document";
constexpr long kObjectsStillRegisteredAssertion = 272032184;
constexpr long kUnexpectedExceptionAssertion = 272000999;
constexpr unsigned kTitleString = 3170;
// Snap angle counts: multiples of 15 degrees, of 7.5 degrees; plan angles up to this size are not used.
constexpr std::int16_t kStandardAngleCount = 14;
constexpr std::int16_t kFineAngleCount = 26;
constexpr double kSmallestPlanAngle = 0.0174;

std::int32_t undoLevelsPreference()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return prefs.contains(prefUndoLevels) ? static_cast<std::int32_t>(prefs.getValue<long>(prefUndoLevels)) : 0;
}

void assertPlanInformation(const genPlanInfo* info, int line)
{
    if (info == nullptr)
        error::MessagingSystem::control().notifyAssert(kSourcePath, line, -1, std::string("getGenInfo() != NULL"));
}

// The objects kept alive when a document goes while something still has them registered: never released.
std::vector<std::shared_ptr<Manageable<managedDocument, TrelmUUID>>>*& keptObjects()
{
    static std::vector<std::shared_ptr<Manageable<managedDocument, TrelmUUID>>>* kept = nullptr;
    return kept;
}

} // namespace document_detail

Document::Document()
    : mPicture(std::make_unique<imageObj>()),
      mUndoLevels(document_detail::undoLevelsPreference()),
      mFileReference(std::make_unique<fileObjectReference>()),
      mRelativeReferences(std::make_unique<RelativeReferenceManager>())
{
    setAvailableCadPlanID(1);
    resetViewTransform();
}

std::shared_ptr<Document> Document::create()
{
    return std::make_shared<Document>();
}

Document::~Document()
{
    // A message shown while the document goes appears in the native box, not a dialog of the document.
    error::MessageBehavior const current = error::MessagingSystem::control().getCurrentBehavior();
    error::LocalBehavioralChange behavior(current == error::BehaviorDialog ? error::BehaviorSystemBox : current);
    try {
        destroyContents();
        keepRegisteredObjectsAlive();
    } catch (const ArtException& problem) {
        problem.displayWarning();
    } catch (...) {
        error::MessagingSystem::control().notifyAssert(document_detail::kSourcePath, __LINE__,
                                                       document_detail::kUnexpectedExceptionAssertion);
    }
}

void Document::destroyContents()
{
    clearContents();
    mWatched.clear();
}

void Document::clearContents()
{
    deleteList(mCadPlans);
    for (std::shared_ptr<plan>& floor : mFloors)
        floor.reset();
    mFloors.clear();
    mRooms.deleteAll();
    mMaterialList.reset();
    mGenInfo.reset();
}

void Document::keepRegisteredObjectsAlive()
{
    std::vector<TrelmUUID> ids;
    getIDManager().getIDs(ids);
    if (!ids.empty() && error::getMessagingSettings().displayInternalErrors)
        error::MessagingSystem::control().notifyAssert(document_detail::kSourcePath, __LINE__,
                                                       document_detail::kObjectsStillRegisteredAssertion);
    auto*& kept = document_detail::keptObjects();
    if (!ids.empty() && kept == nullptr)
        kept = new std::vector<std::shared_ptr<Manageable<managedDocument, TrelmUUID>>>();
    for (const TrelmUUID& id : ids)
        kept->push_back(getIDManager().lock(id));
    getIDManager().purge();
}

genPlanInfo& Document::createGenPlanInfo()
{
    mGenInfo = std::make_unique<genPlanInfo>(*this);
    return *mGenInfo;
}

void Document::setGenInfo(std::unique_ptr<genPlanInfo> info)
{
    mGenInfo = std::move(info);
}

genPlanInfo& Document::makeDefaultPlanInfo()
{
    genPlanInfo& info = createGenPlanInfo();
    info.setupNewPlanMaterials();
    return info;
}

void Document::ensurePlanInfo()
{
    if (mGenInfo == nullptr)
        makeDefaultPlanInfo();
}

void Document::resetContents(bool skipSave)
{
    (void)skipSave; // saving a changed document first comes with saving
    clearContents();
    if (mGenInfo != nullptr)
        error::MessagingSystem::control().notifyAssert(document_detail::kSourcePath, __LINE__, -1,
                                                       std::string("mGenInfo == NULL"));
    createGenPlanInfo();
    error::MessagingSystem::control().processDelayedErrors();
}

void Document::markModified()
{
    ++mChangeCount;
    ++mModifiedCount;
    forEachFloor([](plan& floor) { floor.invalidateBoundingBox(); });
}

void Document::resetViewTransform()
{
    mViewTransform = devTrans();
}

// ---- LayerOwner and CommonDocumentInterface

const std::string& Document::getTitle() const
{
    static const std::string title = StringUtils::loadString(document_detail::kTitleString);
    return title;
}

fileString Document::getFileName() const
{
    return mFileReference->getFileName();
}

void Document::setupRelativeReference(RelativeReference&, RelativeReferenceable*)
{
    // Relative references between objects of a document come with the objects that keep them.
}

void Document::updateRelativeReferenceOwners(EditBehavior&, RelativeReferenceable&)
{
    // As setupRelativeReference: no object of a document keeps a relative reference yet.
}

double Document::getCrossSize() const
{
    return (mIsLayout ? 0.05 : 2.5) * sm_in;
}

plan* Document::getFloorPlan(int floor)
{
    if (floor < 0 || static_cast<std::size_t>(floor) >= mFloors.size())
        return nullptr;
    return mFloors[static_cast<std::size_t>(floor)].get();
}

void Document::forEachCadPlan(const std::function<void(cadPlan*)>& function)
{
    for (cadPlan* item : mCadPlans)
        function(item);
    for (const std::shared_ptr<plan>& floor : mFloors)
        if (floor)
            for (cadPlan* item : floor->getCadPlans())
                function(item);
}

void Document::setStatusBit0()
{
    if (mGenInfo != nullptr)
        mGenInfo->setStatusBit0();
}

void Document::setStatusBit1()
{
    if (mGenInfo != nullptr)
        mGenInfo->setStatusBit1();
}

void Document::setStatusBit2()
{
    if (mGenInfo != nullptr)
        mGenInfo->setStatusBit2();
}

bool Document::isGenInfoStatusBit0Clear() const
{
    return mGenInfo != nullptr && (mGenInfo->getStatusFlags() & 0x1U) == 0;
}

void Document::clearGenInfoStatusBit0()
{
    if (mGenInfo != nullptr)
        mGenInfo->clearStatusBit0();
}

void Document::clearGenInfoStatusBit1()
{
    if (mGenInfo != nullptr)
        mGenInfo->clearStatusBit1();
}

bool Document::isStatusBit1Clear() const
{
    return mGenInfo != nullptr && (mGenInfo->getStatusFlags() & 0x2U) == 0;
}

bool Document::isStatusBit2Clear() const
{
    return mGenInfo != nullptr && mGenInfo->autoFrameDecksEnabled();
}

void Document::setupAllowedAngles(bool usePlanAngles, const Document* document)
{
    if (!usePlanAngles) {
        angleX::setNumAngles(document_detail::kStandardAngleCount);
        return;
    }
    angleX::setNumAngles(document_detail::kFineAngleCount);
    if (document == nullptr || document->getGenInfo() == nullptr)
        return;
    std::int16_t added = 0;
    for (double angle : document->getGenInfo()->getPlanSnapAngles())
        if (std::fabs(angle) > document_detail::kSmallestPlanAngle)
            angleX::addInAngle(added++, angle);
}

void Document::updatePlanInfoStatus()
{
    if (mGenInfo != nullptr)
        mGenInfo->clearStatusBit1();
}

void Document::clearPlanInfoStatus()
{
    if (mGenInfo != nullptr)
        mGenInfo->clearStatusBit0();
}

// ---- CadPlanOwner

std::optional<cadPlan*> Document::findCadPlan(std::int32_t id)
{
    return findInList(mCadPlans, id);
}

cadPlan& Document::insertCadPlan(std::unique_ptr<cadPlan> item, bool assignID)
{
    return appendToList(mCadPlans, std::move(item), assignID, document_detail::kSourcePath);
}

std::unique_ptr<cadPlan> Document::releaseCadPlan(cadPlan& item)
{
    return takeFromList(mCadPlans, item);
}

// No camera has a 3-D view yet: every CAD plan that is not saved is inactive.
void Document::AccumulateInactiveUnsavedCadPlans::operator()(cadPlan* item)
{
    if (!item->getSaveFlag())
        plans.push_back(item);
}

bool Document::hasNoCamera(cadPlan& item) const
{
    const TrelmUUID& camera = item.getCameraID().getID();
    return camera.isNoID() || !getIDManager().lock(camera);
}

void Document::getWatchedObjects(std::vector<lobject*>& out) const
{
    out.clear();
    for (const SmartID& watched : mWatched)
        if (auto* const object = dynamic_cast<lobject*>(getIDManager().lock(watched.getID()).get()))
            out.push_back(object);
}

// ---- AssociatedData

unsigned short Document::addLineStyle(const AssociatedData& source, unsigned short lineType)
{
    document_detail::assertPlanInformation(mGenInfo.get(), __LINE__);
    const std::optional<lineStyle> style = source.lookupLineStyle(lineType);
    if (mGenInfo == nullptr || !style)
        return lineType;
    lineStyleSet& styles = const_cast<lineStyleSet&>(*mGenInfo->getLineStyleSet());
    const std::optional<unsigned short> held = styles.findLineStyle(*style);
    return held ? *held : styles.addLineStyle(*style);
}

std::optional<lineStyle> Document::lookupLineStyle(unsigned short lineType) const
{
    document_detail::assertPlanInformation(mGenInfo.get(), __LINE__);
    if (mGenInfo == nullptr || lineType >= mGenInfo->getLineStyleSet()->size())
        return std::nullopt;
    return mGenInfo->getLineStyleSet()->getLineStyle(lineType);
}

void Document::getUserDefMacros(const MacroParsable& text, UserDefMacros& macros) const
{
    macros.clear();
    text.accumulateUserDefMacros(*this, macros);
}

const TextMacroManager& Document::getTextMacroManager() const
{
    if (mGenInfo == nullptr)
        NullPointerRaiser::Throw("pGenPlanInfo", document_detail::kSourcePath, __LINE__);
    return mGenInfo->getTextMacroManager();
}

TextMacroManager& Document::getTextMacroManager()
{
    if (mGenInfo == nullptr)
        NullPointerRaiser::Throw("pGenPlanInfo", document_detail::kSourcePath, __LINE__);
    return mGenInfo->getTextMacroManager();
}

// ---- DocumentDimensionDLLInterface and DocumentDLLInterface

void Document::findDimensions(const DimensionableInterface* object, std::list<dimenLine*>& out)
{
    if (object == nullptr)
        return;
    forEachCadPlan([object, &out](cadPlan* item) {
        if (item != nullptr)
            collectDimensionLines(object, out, *item);
    });
    collectFloorDimensionLines(object, out);
}

void Document::collectFloorDimensionLines(const DimensionableInterface* object, std::list<dimenLine*>& out) const
{
    forEachFloor([object, &out](plan& floor) { collectDimensionLines(object, out, floor); });
}

void Document::forEachDimensionedPlan(const std::function<void(basePlan&)>& function)
{
    forEachCadPlan([&function](cadPlan* item) {
        if (item != nullptr)
            function(*item);
    });
    forEachFloorPlan(function);
}

void Document::forEachFloorPlan(const std::function<void(basePlan&)>& function)
{
    for (const std::shared_ptr<plan>& floor : mFloors)
        if (floor)
            function(*floor);
}

void Document::updateAllViews(basePlan*, lobject*, UpdateAllViewsState, bool)
{
    // A document keeps no list of its views; the application's views of it are told by the view code.
}

bool Document::isPlanOptionSet(int bit) const
{
    if (bit < 0 || bit >= 128)
        throw std::out_of_range("plan option bit");
    return mGenInfo != nullptr && mGenInfo->getOptions().test(static_cast<std::size_t>(bit));
}
