#pragma once
// subDocument: a plan that is not a floor (CAD detail sheets, CAD plans, 3-D view scenes). It is a basePlan
// that carries the page set-up of its sheet (subDocInfo). The concrete sub-documents supply the rest of
// basePlan.
//
// Stream form: the basePlan part, then the subDocInfo part.

#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Plan/subDocInfo.h"

class subDocument : public basePlan, public subDocInfo
{
public:
    explicit subDocument(managedDocument& document);
    subDocument(const subDocument& other) = default;
    // The plan keeps its identity; the page set-up and legacy defaults are assigned.
    subDocument& operator=(const subDocument& other);
    ~subDocument() override;

    // The 3-D model of a sub-document is its floor plan's: the floor plan is told (nothing without one).
    void invalidatePlan3D() override;
    printerSetupInfo& getPrinterSetupInfo() override;
    const sheetSetup& getSheetSetupInfo() const override;
    sheetSetup& getSheetSetupInfo() override;

    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;
};
