#pragma once
// FillInterface: an object whose fill (pattern, spacing, angle, colour) is read and replaced as a whole by the
// fill editing of the program. Outlines, boxes, material layers and the fill-carrying symbols implement it;
// an object hands it out through lobject::getFillInterface only when its fill can be edited right now.

class FillObject;

class __attribute__((visibility("default"))) FillInterface
{
public:
    virtual ~FillInterface();

    virtual const FillObject& getFillObject() const = 0;
    virtual void setFillObject(const FillObject& fill) = 0;
    // The fill as the object shows it; the stored fill unless the object takes it from elsewhere.
    virtual const FillObject& getEffectiveFillObject() const { return getFillObject(); }
    // Whether the shown fill comes from a default instead of the object's own fill.
    virtual bool isFillFromDefault() const { return false; }
};
