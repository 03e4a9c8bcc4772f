#pragma once
// Shared pieces of the model tests: a document with plan options that records the view updates it is asked
// for, a concrete plan over plain lists, plain objects that store a layer and a plan pointer, a stand-in for
// the layer types, and a recorder of the messages shown.

#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Layer/LayerLookup.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Colors/LineAttributes.h"
#include "ZKCommon/tests/support/CommonDocumentTestSupport.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Interfaces/DocumentDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Printing/sheetSetup.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace model_test_support {

// The program's document as the model library sees it.
class TestDocument : public document_test_support::StubDocument, public DocumentDLLInterface
{
public:
    struct ViewUpdate
    {
        basePlan* plan;
        lobject* object;
        UpdateAllViewsState state;
        bool invalidate;
    };

    void updateAllViews(basePlan* plan, lobject* object, UpdateAllViewsState state, bool invalidate) override
    {
        updates.push_back({plan, object, state, invalidate});
    }
    bool isPlanOptionSet(int bit) const override { return options.test(static_cast<std::size_t>(bit)); }
    void markDocumentChanged() override { ++changeMarks; }

    std::bitset<128> options;
    int changeMarks = 0;
    std::vector<ViewUpdate> updates;
};

// The layers of every owner: real layer specs of one layer set (the built-in layers with their standard
// data, other numbers with the default look) under a table of display and lock states by layer number that
// the tests set (a layer not in the table is displayed and unlocked). The group and set handed in are not
// looked into: every group answers the one set, and the table's states are put on a spec whenever it is
// handed out, so code that reads the layerSpec itself sees them too.
class FakeLayers : public LayerLookup
{
public:
    struct Layer
    {
        bool displayed = true;
        bool locked = false;
    };

    // Installed while it lives; the lookup installed before (if any) comes back afterwards.
    FakeLayers() : mPrevious(installedLookup()) { install(this); }
    ~FakeLayers() override { install(mPrevious); }
    FakeLayers(const FakeLayers&) = delete;
    FakeLayers& operator=(const FakeLayers&) = delete;

    Layer& operator[](std::int32_t number) { return mStates[number]; }

    MainLayerGroup& getDefaultLayerGroup() const override { return layerGroup::getDefaultLayerGroup(); }
    const layerSet& getLayerSet(const layerGroup&) const override { return mSet; }
    layerSet& getLayerSet(layerGroup&) const override { return mSet; }
    const layerSpec& getLayer(const layerSet&, LayerID id) const override { return spec(id); }
    layerSpec& getLayer(layerSet&, LayerID id) const override { return spec(id); }
    bool isLocked(const layerSpec& layer) const override { return stateOf(layer).locked; }
    bool isDisplayed(const layerSpec& layer) const override { return stateOf(layer).displayed; }
    void setDisplayed(layerSpec& layer, bool displayed) const override
    {
        stateOf(layer).displayed = displayed;
        layer.setLayerSpecDisplayed(displayed);
    }
    const LineAttributes& getLineAttributes(const layerSpec& layer) const override
    {
        return layer.getLineAttributes();
    }

private:
    layerSpec& spec(LayerID id) const
    {
        layerSpec& found = mSet.isValidLayerID(id) ? mSet.getLayer(id) : extraSpec(id);
        const Layer& state = mStates[id.getValue()];
        found.setLayerSpecDisplayed(state.displayed);
        found.setLayerSpecLocked(state.locked);
        return found;
    }
    layerSpec& extraSpec(LayerID id) const
    {
        std::unique_ptr<layerSpec>& slot = mExtraSpecs[id.getValue()];
        if (!slot)
            slot = std::make_unique<layerSpec>(mSet, id);
        return *slot;
    }
    Layer& stateOf(const layerSpec& layer) const { return mStates[layer.getLayerNumber().getValue()]; }
    static const LayerLookup* installedLookup()
    {
        try {
            return &LayerLookup::get();
        } catch (const std::logic_error&) {
            return nullptr;
        }
    }

    const LayerLookup* mPrevious;

    mutable std::map<std::int32_t, Layer> mStates;
    mutable layerSet mSet;
    mutable std::map<std::int32_t, std::unique_ptr<layerSpec>> mExtraSpecs;
};

// A plan over plain lists; its layer group has no owner, so it finds its sets in the process-wide group.
class TestPlan : public basePlan
{
public:
    explicit TestPlan(managedDocument& document) : basePlan(document) {}
    TestPlan(const TestPlan&) = default;

    using basePlan::hasDimensions;

    const layerGroup& getLayerGroup() const override { return mGroup.group; }
    layerGroup& getLayerGroup() override { return mGroup.group; }
    std::int16_t which() const override { return 30; }
    void invalidatePlan3D() override {}
    void clearContents() override { objects.clear(); }
    bool computeFillScreenRect(TrelmView&, tRect<double>& rect, twoThreeTrans&) override
    {
        return computeFillScreen ? computeFillScreen(rect) : false;
    }
    PlanOptions getPlanOptions() const override { return options; }
    void setPlanOptions(const PlanOptions& newOptions) override { options = newOptions; }
    const DimensionList& getDimList() const override { return dimensions; }
    DimensionList& getDimList() override { return dimensions; }
    printerSetupInfo& getPrinterSetupInfo() override { throw std::logic_error("the test plan has no printer"); }
    const sheetSetup& getSheetSetupInfo() const override { return sheet; }
    sheetSetup& getSheetSetupInfo() override { return sheet; }
    void applySheetSetup(const sheetSetup& setup) override { sheet = setup; }
    AngularDimensionList& getAngularDimensionList() override { return angularDimensions; }
    const AngularDimensionList& getAngularDimensionList() const override { return angularDimensions; }
    picture* getPicture() const override { return nullptr; }
    picture* getPicture() override { return nullptr; }
    plan* getFloorPlan() override { return nullptr; }
    void drawPlan(drawingContext&, const tRect<double>&) override {}
    void forEachPlanObject(std::function<void(lobject*)> function) override
    {
        for (lobject* object : objects)
            function(object);
    }

    std::vector<lobject*> objects;
    DimensionList dimensions;
    AngularDimensionList angularDimensions;
    PlanOptions options;
    sheetSetup sheet;
    std::function<bool(tRect<double>&)> computeFillScreen;

private:
    // A copied plan gets a group of its own that names the same active set.
    struct OwnerlessGroup
    {
        OwnerlessGroup() = default;
        OwnerlessGroup(const OwnerlessGroup& other) : group(nullptr, other.group) {}
        OwnerlessGroup& operator=(const OwnerlessGroup&) = delete;
        layerGroup group{nullptr};
    };
    OwnerlessGroup mGroup;
};

// A plain object: it stores a raw layer and, when asked to, a plan pointer; its kind has a default layer.
class TestObject : public lobject
{
public:
    explicit TestObject(std::int16_t type = 500) : mType(type) {}

    lobject* makeCopy() const override { return new TestObject(*this); }
    std::int16_t which() const override { return mType; }
    LayerID getDefaultLayerIndex() const override { return defaultLayer; }
    bool hasBasePlanPtr() const override { return keepsPlan; }
    basePlan* getBasePlanPtr() const override { return plan; }
    LayerID getRawLayerIndex() const override { return rawLayer; }
    void setRawLayerIndex(LayerID layer) override { rawLayer = layer; }

    bool keepsPlan = true;
    basePlan* plan = nullptr;
    LayerID rawLayer = kDefaultLayer;
    LayerID defaultLayer = 0;

protected:
    void setBasePlanPtrImpl(basePlan* newPlan) override { plan = newPlan; }

private:
    std::int16_t mType;
};

// A dimension line that stores its plan pointer.
class TestDimension : public dimenLine
{
public:
    lobject* makeCopy() const override { return new TestDimension(*this); }
    std::int16_t which() const override { return 41; }
    bool hasBasePlanPtr() const override { return true; }
    basePlan* getBasePlanPtr() const override { return plan; }
    LayerID getRawLayerIndex() const override { return rawLayer; }
    void setRawLayerIndex(LayerID layer) override { rawLayer = layer; }

    basePlan* plan = nullptr;
    LayerID rawLayer = kDefaultLayer;

protected:
    void setBasePlanPtrImpl(basePlan* newPlan) override { plan = newPlan; }
};

// Records the messages shown while it lives, answering each with `answer` (the default button when
// ButtonNone), and shows internal errors. Its clock moves on with every message, so no report is taken for
// a repeat of an earlier one.
class ShownMessages
{
public:
    explicit ShownMessages(error::ButtonType answer = error::ButtonNone) : mSaved(error::getMessagingSettings())
    {
        setDisplayInternalErrors(true);
        error::messagingHooks().showSystemBox = [this, answer](const error::MessageInformation& message) {
            mMessages.push_back(message);
            return answer == error::ButtonNone ? message.mLayout.getButton(0) : answer;
        };
        error::messagingHooks().currentTime = [] { return clock += 3600; };
    }
    ~ShownMessages()
    {
        error::messagingHooks().showSystemBox = mSavedHooks.showSystemBox;
        error::messagingHooks().currentTime = mSavedHooks.currentTime;
        setDisplayInternalErrors(mSaved.displayInternalErrors);
    }
    ShownMessages(const ShownMessages&) = delete;
    ShownMessages& operator=(const ShownMessages&) = delete;

    std::vector<long> ids() const
    {
        std::vector<long> found;
        for (const error::MessageInformation& message : mMessages)
            found.push_back(message.mId);
        return found;
    }
    const std::vector<error::MessageInformation>& all() const { return mMessages; }

private:
    const error::MessagingHooks mSavedHooks = error::messagingHooks();
    static void setDisplayInternalErrors(bool display)
    {
        const error::MessagingSettings settings = error::getMessagingSettings();
        error::initializeMessagingSystem(settings.makeEventPair, settings.getParentWindow, settings.errorFolder,
                                         "Domiq", 10, 4, 0, 45, display);
    }

    error::MessagingSettings mSaved;
    std::vector<error::MessageInformation> mMessages;
    inline static std::int64_t clock = 2000000000;
};

} // namespace model_test_support
