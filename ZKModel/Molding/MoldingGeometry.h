#pragma once
// MoldingGeometry: the cross-section of a molding, the abstract base of the molding profiles (an outline that
// an extrusion sweeps along a path) and the molding symbols (a library symbol repeated along it). The base
// keeps the manufacturer information and its text, forwards document management to the symbol, lets go of
// its faces when its 3-D becomes invalid, and streams its own part.
//
// Stream form (after the base part, which writes nothing of its own): the text (int32 length, bytes, NUL),
// one presence byte and, when 1, the manufacturer record (int32 id). Streams below version 1225 hold none of
// it; 1225 to 1281 hold the text and the manufacturer information without the base part.

#include <cstdint>
#include <memory>
#include <string>

#include "ZKModel/Material/ManufacturerObjectInfo.h"
#include "ZKModel/OtherObjects/DeprecatedLObject.h"
#include "ZKModel/OtherObjects/FaceObject.h"

class AssociatedData;
class Document;
class ModelObject;
class basePlan;
class genPlanInfo;
class managedDocument;
class polyLine;

class MoldingGeometry : public DeprecatedLObject, public FaceObject, public ManufacturerInterface
{
public:
    static constexpr int kFirstVersionWithText = 1225;
    static constexpr int kFirstVersionWithBasePart = 1282;

    ~MoldingGeometry() override;

    // ---- The cross-section
    // The outline a profile molding sweeps; none here.
    virtual const polyLine* getOutline() const { return nullptr; }
    // The library symbol of a symbol molding; none here.
    virtual ModelObject* getSymbol() const { return nullptr; }
    // The size of the symbol's own box (width across, height up); false when there is no symbol.
    virtual bool getSymbolSize(double& width, double& height) const;
    // Whether this is a molding symbol (its width may follow from its height).
    virtual bool isMoldingSymbol() const { return false; }

    // ---- 3-D
    // When the 3-D becomes invalid the faces are let go and the plan is told to rebuild.
    void setValid3D(bool valid) override;
    // A cabinet molding face in a scene that shows objects one by one is drawn as the scene's object of the
    // face's owner id is (not at all when the scene has no such object); every other face is drawn.
    bool shouldDrawFaceInViewScene(const Face& face, const viewScene& scene) const override;

    // ---- Document management, forwarded to the symbol when there is one
    virtual void unManage();
    virtual void setManager(managedDocument& document);

    // ---- Placement
    // Sets the molding up for the document, then binds it to the document's general plan information; a
    // document without one throws the null-pointer exception.
    virtual void placeInDocument(Document& document);

    // ---- Manufacturer
    const ManufacturerObjectInfo* getManufacturerObjectInfoPtr() const override { return mManufacturerInfo.get(); }
    // Replaces the information by one of the manufacturer id.
    void setManufacturerObjectInfo(std::int32_t manufacturerId) override;
    // Drops the manufacturer information when the manufacturer locks the molding.
    void removeManufacturerLock();
    const std::string& getManufacturerText() const { return mManufacturerText; }
    void setManufacturerText(const std::string& text) { mManufacturerText = text; }

    // ---- Stream
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

protected:
    MoldingGeometry() = default;
    MoldingGeometry(const MoldingGeometry& other);
    void setBasePlanPtrImpl(basePlan* plan) override;
    // Manages the molding in the plan's document; when the plan has its floor plan, carries the symbol's
    // associated data from the other plan's document and binds the molding to the plan document's general
    // plan information. A plan without a floor plan is reported and nothing more happens.
    void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from) override;
    // Binds the molding to a document's general plan information (what the profile or symbol registers
    // there); nothing here.
    virtual void bindToPlanInformation(genPlanInfo& information);
    // The document set-up step of placeInDocument; nothing here.
    virtual void setUpForDocument(Document& document);

private:
    std::unique_ptr<ManufacturerObjectInfo> mManufacturerInfo;
    std::string mManufacturerText;
};
