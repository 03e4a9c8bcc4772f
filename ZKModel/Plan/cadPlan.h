#pragma once
// cadPlan: a CAD plan, a sub-document that a document or a floor plan owns. This part holds what the owners
// need: the owner (changed only by CadPlanOwner), the plan's id within its owner (-1 when new) and the save
// flag (false when new); the plan kind itself supplies the rest of the plan.

#include <cstdint>

#include "ZKCommon/IDManager/SmartID.h"
#include "ZKModel/Plan/subDocument.h"

class CadPlanOwner;

class cadPlan : public subDocument
{
public:
    explicit cadPlan(managedDocument& document) : subDocument(document) {}

    CadPlanOwner* getOwner() const { return mOwner; }
    std::int32_t getCadPlanID() const { return mCadPlanID; }
    void setCadPlanID(std::int32_t id) { mCadPlanID = id; }
    bool getSaveFlag() const { return mSaveFlag; }
    void setSaveFlag(bool save) { mSaveFlag = save; }
    // The camera of the drawing, by identifier; empty until the plan has a camera.
    const SmartID& getCameraID() const { return mCamID; }
    void setCameraID(const SmartID& id) { mCamID = id; }
    void clearCameraID() { mCamID.clearID(); }

private:
    friend class CadPlanOwner;

    CadPlanOwner* mOwner = nullptr;
    std::int32_t mCadPlanID = -1;
    bool mSaveFlag = false;
    SmartID mCamID;
};
