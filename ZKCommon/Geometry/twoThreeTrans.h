#pragma once
// twoThreeTrans: the view transforms one drawing pass may need, lent without ownership: the view's own
// transform (defTrans, which says whether the pass is a plan pass or a 3-D pass), a plan view transform and
// a 3-D view transform. Code that works out where objects land on the device uses the plan transform when
// is2D() holds, else the 3-D one. The transforms pointed to must outlive the twoThreeTrans.

class devTrans;
class devTrans3;
class genTrans;

class twoThreeTrans
{
public:
    // No transforms, both flags false.
    twoThreeTrans() = default;
    // Stores the three (any may be null), both flags false. A plan transform that is not of the plan kind,
    // or a 3-D transform that is, is reported; the object is made all the same.
    twoThreeTrans(genTrans const* defTrans, devTrans const* t2d, devTrans3 const* t3d);

    // Whether defTrans is a plan view transform; false, after a report, when there is none.
    bool is2D() const;

    genTrans const* getDefTrans() const { return defTrans; }
    devTrans const* get2DTrans() const { return t2d; }
    devTrans3 const* get3DTrans() const { return t3d; }

    // The pass fills the window with the plan.
    bool getForFillScreen() const { return forFillScreen; }
    void setForFillScreen(bool value) { forFillScreen = value; }
    // The pass leaves object rectangles unadjusted.
    bool getSupressAdjustRect() const { return supressAdjustRect; }
    void setSupressAdjustRect(bool value) { supressAdjustRect = value; }

private:
    genTrans const* defTrans = nullptr;
    devTrans const* t2d = nullptr;
    devTrans3 const* t3d = nullptr;
    bool forFillScreen = false;
    bool supressAdjustRect = false;
};
