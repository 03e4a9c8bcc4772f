#pragma once
// The selectors that change one setting of a context for a drawing call and put the saved value back when
// they go out of scope: the lock of layer selection, the layer-selection cache scope, 2-D-only drawing,
// the device transform and moving feedback. They nest strictly.

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/devTrans.h"

// Locks layer selection. Outside a cache scope the parked layer selection is dropped first (and again on
// destruction), so that its restore runs before the lock changes.
class drawingContext::lockSelect
{
public:
    explicit lockSelect(drawingContext& context);
    ~lockSelect();
    lockSelect(const lockSelect&) = delete;
    lockSelect& operator=(const lockSelect&) = delete;

private:
    bool mWasLocked;
    drawingContext* mContext;
};

// Opens a layer-selection cache scope: inside it drawing code may park one layer selection in the context
// (setCachedLayerSelect) so that consecutive objects on the same layer do not select it again each time.
class drawingContext::layerSelectCacheScope
{
public:
    explicit layerSelectCacheScope(drawingContext& context);
    ~layerSelectCacheScope();
    layerSelectCacheScope(const layerSelectCacheScope&) = delete;
    layerSelectCacheScope& operator=(const layerSelectCacheScope&) = delete;

private:
    drawingContext* mContext;
    bool mWasInScope;
};

class drawingContext::Draw2DOnlySelector
{
public:
    Draw2DOnlySelector(drawingContext& context, bool only2D);
    ~Draw2DOnlySelector();
    Draw2DOnlySelector(const Draw2DOnlySelector&) = delete;
    Draw2DOnlySelector& operator=(const Draw2DOnlySelector&) = delete;

private:
    drawingContext* mContext;
    bool mWasOnly2D;
};

// Keeps a copy of the context's device transform and sets it back on destruction; the second form also sets
// the given transform.
class drawingContext::transformSelect
{
public:
    explicit transformSelect(drawingContext& context);
    transformSelect(drawingContext& context, const devTrans& transform);
    ~transformSelect();
    transformSelect(const transformSelect&) = delete;
    transformSelect& operator=(const transformSelect&) = delete;

private:
    drawingContext* mContext;
    devTrans mSavedTransform;
};

// Draws moving feedback: the context is marked as moving and a pen is stacked (style 0, the context's line
// weight and the "Moving Color" preference unless given), drawn with R2_NOTXORPEN when xorPen is true.
// Destruction unstacks the pen and restores the moving flag.
class drawingContext::MovingSelect
{
public:
    MovingSelect(drawingContext& context, bool xorPen);
    MovingSelect(drawingContext& context, unsigned short style, bool xorPen);
    MovingSelect(drawingContext& context, unsigned short style, const RGBColor& colour, bool xorPen);
    MovingSelect(drawingContext& context, unsigned short style, unsigned short weight, const RGBColor& colour,
                 bool xorPen);
    ~MovingSelect();
    MovingSelect(const MovingSelect&) = delete;
    MovingSelect& operator=(const MovingSelect&) = delete;

    // The colour of moving feedback: the "Moving Color" preference.
    static const RGBColor& getMovingColor();


private:
    drawingContext* mContext;
    bool mWasMoving;
};

// MovingSelect that always draws with R2_NOTXORPEN, so that drawing the feedback again removes it.
class drawingContext::MovingSelectXORDraw
{
public:
    explicit MovingSelectXORDraw(drawingContext& context);
    MovingSelectXORDraw(drawingContext& context, unsigned short style);
    MovingSelectXORDraw(drawingContext& context, unsigned short style, const RGBColor& colour);
    MovingSelectXORDraw(drawingContext& context, unsigned short style, unsigned short weight,
                        const RGBColor& colour);
    ~MovingSelectXORDraw();
    MovingSelectXORDraw(const MovingSelectXORDraw&) = delete;
    MovingSelectXORDraw& operator=(const MovingSelectXORDraw&) = delete;

private:
    drawingContext* mContext;
    bool mWasMoving;
};
