#pragma once
// What the model library asks of a roof plane. The roof planes themselves are objects of the program; the
// model library reaches them only through these seams, for example when the user has moved a roof plane's
// baseline line (roofBaseline) and the plane must follow it.

// A roof plane as the model library sees it.
class RoofDLLInterface
{
public:
    virtual ~RoofDLLInterface();
    // Recomputes the plane from the roof plane's baseline, pitch and heights.
    virtual void updatePlane() = 0;
    // Hands the baseline and the plane values that go with it on to the roof planes linked to this one, each
    // of which recomputes its plane.
    virtual void updateHolePlanes() = 0;
};

// The curve data of a curved roof plane, as the model library sees it. The curve data owns the second
// baseline of the plane.
class RoofCurveDLLInterface
{
public:
    virtual ~RoofCurveDLLInterface();
    // The roof plane that owns the curve data; null while it has none.
    virtual RoofDLLInterface* getROwner() const = 0;
    // Rebuilds the curve from the roof plane's current definition.
    virtual short updateObject(short flags) = 0;
};

// A roof plane that may be curved: its curve data, null for a flat plane.
class CurvedRoofDLLInterface
{
public:
    virtual ~CurvedRoofDLLInterface();
    virtual RoofCurveDLLInterface* getCurveDataInterface() const = 0;
};
