#pragma once
// Shared pieces of the model tests: a document with plan options that records the view updates it is asked
// for, a concrete plan over plain lists, plain objects that store a layer and a plan pointer, a stand-in for
// the layer types, and a recorder of the messages shown.

#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Layer/LayerLookup.h"
#include "ZKCommon/Colors/LineAttributes.h"
#include "ZKCommon/tests/CommonDocumentTestSupport.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Interfaces/DocumentDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Printing/sheetSetup.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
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

    std::bitset<128> options;
    std::vector<ViewUpdate> updates;
};

// The layers of every owner: one table of display and lock states by layer number (a layer not in the
// table is displayed and unlocked). The owner code only passes groups, sets and specs on, so the table's
// records are handed over as the layer types they stand for.
class FakeLayers : public LayerLookup
{
public:
    struct Layer
    {
        bool displayed = true;
        bool locked = false;
    };

    FakeLayers() { install(this); }
    ~FakeLayers() override { install(nullptr); }
    FakeLayers(const FakeLayers&) = delete;
    FakeLayers& operator=(const FakeLayers&) = delete;

    Layer& operator[](std::int32_t number) { return mLayers[number]; }

    MainLayerGroup& getDefaultLayerGroup() const override { return reinterpret_cast<MainLayerGroup&>(mAnchor); }
    const layerSet& getLayerSet(const layerGroup&) const override { return reinterpret_cast<layerSet&>(mAnchor); }
    layerSet& getLayerSet(layerGroup&) const override { return reinterpret_cast<layerSet&>(mAnchor); }
    const layerSpec& getLayer(const layerSet&, LayerID id) const override { return spec(id); }
    layerSpec& getLayer(layerSet&, LayerID id) const override { return spec(id); }
    bool isLocked(const layerSpec& layer) const override { return layerOf(layer).locked; }
    bool isDisplayed(const layerSpec& layer) const override { return layerOf(layer).displayed; }
    void setDisplayed(layerSpec& layer, bool displayed) const override
    {
        const_cast<Layer&>(layerOf(layer)).displayed = displayed;
    }
    const LineAttributes& getLineAttributes(const layerSpec&) const override { return mAttributes; }

private:
    layerSpec& spec(LayerID id) const { return reinterpret_cast<layerSpec&>(mLayers[id.getValue()]); }
    static const Layer& layerOf(const layerSpec& layer) { return reinterpret_cast<const Layer&>(layer); }

    mutable std::map<std::int32_t, Layer> mLayers;
    mutable Layer mAnchor;
    LineAttributes mAttributes;
};

// A plan over plain lists; its layer group is a placeholder that FakeLayers never looks into.
class TestPlan : public basePlan
{
public:
    explicit TestPlan(managedDocument& document) : basePlan(document) {}
    TestPlan(const TestPlan&) = default;

    using basePlan::hasDimensions;

    const layerGroup& getLayerGroup() const override { return reinterpret_cast<const layerGroup&>(mGroup); }
    layerGroup& getLayerGroup() override { return reinterpret_cast<layerGroup&>(mGroup); }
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
    char mGroup = 0;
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
