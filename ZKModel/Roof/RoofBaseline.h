#pragma once
// roofBaseline: the CAD line that stands for the baseline of a roof plane, the line along which the plane
// rises. A roof plane shows its baseline, and a curved roof plane also its second baseline, as such a line;
// when the user moves it, the line tells its roof plane to rebuild.
//
// The owner link and the second-baseline flag are set by the roof planes and are not streamed: a baseline
// writes and reads exactly as a Line (type 31), so a stored baseline comes back as a plain Line. A baseline
// is never copied, deleted, curved or joined on its own, and never joins a CAD picture.
//
// The owner of a first baseline is the roof plane (a RoofDLLInterface); the owner of a second baseline is
// the plane's curve data (a RoofCurveDLLInterface). Neither is owned by the line.

#include <cstdint>
#include <set>

#include "ZKModel/CAD/Line.h"

class BaseObject;
class RoofDLLInterface;

class roofBaseline : public Line
{
public:
    // String table entries of the object's name.
    static constexpr short kBaselineNameIndex = 6248;
    static constexpr short kSecondBaselineNameIndex = 6249;
    // The predefined layer of roof plane baselines.
    static constexpr std::int32_t kBaselineLayer = -85;

    roofBaseline() = default;

    bool isSecondBaseline() const { return mSecondBaseline != 0; }
    void setSecondBaseline(bool second) { mSecondBaseline = second ? 1 : 0; }
    BaseObject* getOwner() const { return mOwner; }
    void setOwner(BaseObject* owner) { mOwner = owner; }

    // The roof plane of the baseline: for a second baseline the roof plane of its curve data. When the owner
    // is not what the kind of baseline needs, the assertion is shown and ArtException 272000002 is thrown.
    RoofDLLInterface& getBasePlaneRef() const;

    // ---- Answers that differ from a Line's
    bool canEdit() const override;
    bool connectToOthers(Edit& edit, ManagedObjectList& objects, std::set<lobject*>& touched) override;
    bool canCurve() const override;
    // The Line update, then the roof plane follows the moved line: a first baseline recomputes the plane and
    // the planes linked to it; a curved plane rebuilds its curve; the roof plane updates itself. Returns 0.
    short updateObject(short flags) override;
    void doEditDelete() override;
    bool canCopy() const override;
    bool canDelete() const override;
    bool canPutInCADBlock() const override;
    void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from) override;
    // Always throws std::runtime_error: a baseline never joins a CAD picture.
    void addedToPicture(picture* owner, bool flag) override;
    bool canConnect(const Line& line, short& end) const override;
    bool canBeRelativeReferenceOwner() const override;
    LayerID getDefaultLayerIndex() const override;
    short getObjectNameIndex() const override;

    // Visitors of roofBaseline (or const roofBaseline) visit it as such; any other visitor as a Line.
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

private:
    RoofDLLInterface& roofOfCurveData() const;
    RoofDLLInterface& roofOfOwner() const;

    std::int32_t mSecondBaseline = 0;
    BaseObject* mOwner = nullptr;
};
