#pragma once
// TrelmViewBase: the part of a document view that the libraries know: the window it shows in, the plan it
// shows and whether it is the base of a print preview. The program's views derive from it (through
// TrelmView) and add everything else; drawing contexts reach the view they draw for through it.
// The layer group of the view is the derived view's (LayerOwner).

#include <memory>

#include "ZKCommon/Layer/LayerOwner.h"

class basePlan;
class coreWindow;

class TrelmViewBase : public LayerOwner
{
public:
    TrelmViewBase() = default;
    ~TrelmViewBase() override;

    coreWindow* getWindow() const { return mWindow; }
    void setWindow(coreWindow* window) { mWindow = window; }

    // The plan shown, or null.
    basePlan* getBasePlanPtr() const { return mPlan.get(); }
    std::shared_ptr<basePlan> getBasePlanSharedPtr() const { return mPlan; }
    void setBasePlanShared(std::shared_ptr<basePlan> plan);

    bool isPrintPreviewBase() const { return mPrintPreviewBase; }

protected:
    void setPrintPreviewBase(bool on) { mPrintPreviewBase = on; }

private:
    coreWindow* mWindow = nullptr;
    std::shared_ptr<basePlan> mPlan;
    bool mPrintPreviewBase = false;
};
