#pragma once
// MoldingSymbol: a molding cross-section whose shape comes from a library symbol (repeated along the molding's
// path) instead of an outline.
//
// What the model library relies on so far: the object the molding symbol belongs to, and that a visitor of
// molding symbols sees it as one before it sees it as a model object. The molding classes of the program
// complete it.

#include "ZKModel/Molding/MoldingGeometry.h"

class lobject;

class MoldingSymbol : public MoldingGeometry
{
public:
    ~MoldingSymbol() override;

    // The object this molding symbol belongs to; null when it belongs to none.
    virtual lobject* getOwner() const = 0;

    bool isMoldingSymbol() const override { return true; }

    // Visited as a molding symbol when the guest visits them; otherwise, after the guest's catch-all, as a
    // molding cross-section.
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

protected:
    MoldingSymbol() = default;
    MoldingSymbol(const MoldingSymbol&) = default;
};
