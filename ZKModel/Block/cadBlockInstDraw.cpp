// Drawing a block instance: the block's items draw themselves in block coordinates while the context carries
// the instance's map in its device transform. Unless the instance asks for the items' own attributes, each
// item is drawn on the instance's layer with the instance's line and (for filled items) its fill; nested
// instances pass the outer attributes on. Dimensions inside the block are drawn with the dimension default
// of the outermost instance being drawn. Large blocks are thinned while they move.

#include <memory>
#include <optional>

#include "ZKCommon/DrawingContext/StateSelectors.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Shape/Surface.h"

namespace cad_block_inst_draw_detail {

// The dimension default of the outermost instance being drawn, and the number of instances being drawn.
cadBlockInst::DimensionDefaultId& drawingDefault()
{
    static cadBlockInst::DimensionDefaultId current;
    return current;
}

int& drawingDepth()
{
    static int depth = 0;
    return depth;
}

// Puts the drawing default and the depth back when a drawing pass of one instance ends, however it ends.
class DrawingStateGuard
{
public:
    DrawingStateGuard() : mDefault(drawingDefault()), mDepth(drawingDepth()) {}
    ~DrawingStateGuard()
    {
        drawingDefault() = mDefault;
        drawingDepth() = mDepth;
    }
    DrawingStateGuard(const DrawingStateGuard&) = delete;
    DrawingStateGuard& operator=(const DrawingStateGuard&) = delete;

private:
    cadBlockInst::DimensionDefaultId mDefault;
    int mDepth;
};

class ClipRectGuard
{
public:
    explicit ClipRectGuard(drawingContext& context) : mContext(context), mRect(context.getDeviceClipRect()) {}
    ~ClipRectGuard() { mContext.setDeviceClipRect(mRect); }
    ClipRectGuard(const ClipRectGuard&) = delete;
    ClipRectGuard& operator=(const ClipRectGuard&) = delete;

private:
    drawingContext& mContext;
    tRect<double> mRect;
};

// Kinds of outlines and of the solids derived from them; the first three count only for the fill rule.
bool isFillOnlyPolylineKind(std::int16_t kind)
{
    return kind == 42 || kind == 273 || kind == 297;
}

bool isDrawnPolylineKind(std::int16_t kind)
{
    switch (kind) {
    case 46: case 47: case 48: case 49: case 50: case 51: case 53: case 56: case 95: case 108: case 109:
    case 119: case 196: case 197: case 202: case 203: case 205: case 209: case 254: case 255: case 260:
    case 261: case 263: case 269: case 271: case 277: case 287: case 290:
        return true;
    default:
        return false;
    }
}

bool isFilledPolylineKind(std::int16_t kind)
{
    return isDrawnPolylineKind(kind) || isFillOnlyPolylineKind(kind);
}

// A solid of an independent kind whose own independence bit is set.
bool isIndependentSolid(const CADObject& item)
{
    const std::int16_t kind = item.which();
    if (kind != 109 && kind != 119 && kind != 263)
        return false;
    const auto* const solid = dynamic_cast<const polyLineS2*>(&item);
    return solid != nullptr && (solid->getPolyFlags() & 0x0001) != 0;
}

// How many items to pass over after each drawn one.
long thinningStep(const cadBlock& block, bool moving, bool reducedDetail, std::int32_t detailLevel)
{
    if (reducedDetail) {
        if (detailLevel <= 16)
            return 5;
        if (detailLevel <= 32)
            return 3;
        return detailLevel <= 64 ? 1 : 0;
    }
    if (!moving)
        return 0;
    long present = 0;
    for (CADObject* item : block.getItems())
        present += item != nullptr ? 1 : 0;
    constexpr long kItemsPerStep = 1000;
    return present / kItemsPerStep;
}

// Gives a filled item the instance's fill for the duration of its drawing.
class FillOverride
{
public:
    FillOverride(CADObject& item, const FillObject& fill) : mItem(item)
    {
        if (auto* const box = dynamic_cast<BoxInterface*>(&item)) {
            mSaved = box->getFillObject();
            box->setFillObject(fill);
        } else if (auto* const outline = dynamic_cast<polyLine*>(&item)) {
            mSaved = outline->getFill();
            outline->setFill(fill);
        }
    }
    ~FillOverride()
    {
        if (!mSaved)
            return;
        if (auto* const box = dynamic_cast<BoxInterface*>(&mItem))
            box->setFillObject(*mSaved);
        else if (auto* const outline = dynamic_cast<polyLine*>(&mItem))
            outline->setFill(*mSaved);
    }
    FillOverride(const FillOverride&) = delete;
    FillOverride& operator=(const FillOverride&) = delete;

private:
    CADObject& mItem;
    std::optional<FillObject> mSaved;
};

// Whether the item is filled: a box kind with a styled fill, or a closed outline with a styled fill.
bool hasStyledFill(const CADObject& item)
{
    const std::int16_t kind = item.which();
    if (CADObject::isBox(kind)) {
        const auto* const box = dynamic_cast<const BoxInterface*>(&item);
        return box != nullptr && box->getFillObject().getStyle() != 0;
    }
    if (!isFilledPolylineKind(kind))
        return false;
    const auto* const outline = dynamic_cast<const polyLine*>(&item);
    return outline != nullptr && outline->isClosed() && outline->getFill().getStyle() != 0;
}

// Attaches the item to the instance's picture for the duration of its drawing.
class PictureLoan
{
public:
    PictureLoan(CADObject& item, picture* owner) : mItem(item) { mItem.setPicture(owner, false); }
    ~PictureLoan() { mItem.setPicture(nullptr, false); }
    PictureLoan(const PictureLoan&) = delete;
    PictureLoan& operator=(const PictureLoan&) = delete;

private:
    CADObject& mItem;
};

// Clears the own-attributes bit of a nested instance for the duration of its drawing.
class NestedFlagsOverride
{
public:
    explicit NestedFlagsOverride(cadBlockInst* nested) : mNested(nested)
    {
        if (mNested == nullptr)
            return;
        mSaved = mNested->getFlags();
        mNested->setFlags(static_cast<std::int16_t>(mSaved & ~cadBlockInst::kOwnAttributes));
    }
    ~NestedFlagsOverride()
    {
        if (mNested != nullptr)
            mNested->setFlags(mSaved);
    }
    NestedFlagsOverride(const NestedFlagsOverride&) = delete;
    NestedFlagsOverride& operator=(const NestedFlagsOverride&) = delete;

private:
    cadBlockInst* mNested;
    std::int16_t mSaved = 0;
};

// Gives a dimension inside the block the drawing default for the duration of its drawing.
class DimensionDefaultOverride
{
public:
    explicit DimensionDefaultOverride(dimenLine& dimension)
        : mDimension(dimension), mSaved(dimension.getReferencedDimensionDefaultId())
    {
        mDimension.setReferencedDimensionDefaultId(drawingDefault());
    }
    ~DimensionDefaultOverride() { mDimension.setReferencedDimensionDefaultId(mSaved); }
    DimensionDefaultOverride(const DimensionDefaultOverride&) = delete;
    DimensionDefaultOverride& operator=(const DimensionDefaultOverride&) = delete;

private:
    dimenLine& mDimension;
    cadBlockInst::DimensionDefaultId mSaved;
};

} // namespace cad_block_inst_draw_detail

void cadBlockInst::draw(drawingContext& context)
{
    if (getBlock() != nullptr)
        context.insertBlock(*this);
}

void cadBlockInst::editDraw(EditDrawingContext& context, Edit&)
{
    const Surface noSurface;
    EditDrawingContext::DrawingSurfaceSelector onNoSurface(context, noSurface);
    BoxInterface::draw(context);
    drawBlock(context, true);
}

void cadBlockInst::drawBlock(drawingContext& context, bool applyTransform)
{
    namespace detail = cad_block_inst_draw_detail;
    const detail::DrawingStateGuard restoreState;
    if (!detail::drawingDefault())
        detail::drawingDefault() = mReferencedDimensionDefault;
    cadBlock* const block = getBlock();
    if (detail::drawingDepth() == 0 && block != nullptr)
        block->fixRecursion(true);
    ++detail::drawingDepth();
    if (block == nullptr)
        return;
    const bool moving = context.isMoving();
    const detail::ClipRectGuard restoreClip(context);
    devTrans instanceTransform = context.getDevTrans();
    if (applyTransform)
        transFix(context, instanceTransform);
    const drawingContext::transformSelect useInstanceTransform(context, instanceTransform);
    drawItems(context, *block, moving);
    for (lobject* angular : block->getAngularDimensions())
        if (angular != nullptr)
            angular->draw(context);
    drawDimensions(context, *block, moving);
}

void cadBlockInst::drawItems(drawingContext& context, cadBlock& block, bool moving)
{
    namespace detail = cad_block_inst_draw_detail;
    const long step = detail::thinningStep(block, moving, mReducedDetail, mDetailLevel);
    const bool leaveOutIndependent = (mFlags & kInstanceFillOnly) != 0;
    long skip = 0;
    for (CADObject* item : block.getItems()) {
        if (item == nullptr)
            continue;
        if (skip >= 1) {
            --skip;
            continue;
        }
        skip = step;
        if (leaveOutIndependent && detail::isIndependentSolid(*item))
            continue;
        drawCad(context, item);
        if (moving || !detail::isDrawnPolylineKind(item->which()))
            continue;
        auto* const outline = dynamic_cast<polyLine*>(item);
        for (polyLine* chained = outline != nullptr ? outline->getContained() : nullptr; chained != nullptr;
             chained = chained->getContained())
            drawCad(context, chained);
    }
}

void cadBlockInst::drawDimensions(drawingContext& context, cadBlock& block, bool moving)
{
    if (moving)
        return;
    for (dimenLine* dimension : block.getDimensionLines())
        if (dimension != nullptr) {
            const cad_block_inst_draw_detail::DimensionDefaultOverride withDrawingDefault(*dimension);
            dimension->draw(context);
        }
}

void cadBlockInst::drawCad(drawingContext& context, CADObject* item)
{
    namespace detail = cad_block_inst_draw_detail;
    if (item == nullptr)
        return;
    const detail::PictureLoan onInstancePicture(*item, getPicture());
    if ((mFlags & kOwnAttributes) != 0) {
        item->adraw(context);
        return;
    }
    const detail::NestedFlagsOverride passAttributesOn(dynamic_cast<cadBlockInst*>(item));
    const drawingContext::layerSelect onInstanceLayer(context, getLayer(), getLineWidth(context),
                                                      static_cast<unsigned short>(getLineType(context)),
                                                      getLineColor(context));
    const bool keepItemFill = isPreferenceOn(prefBlockKeepItemFills) && (mFlags & kInstanceFillOnly) == 0;
    std::optional<detail::FillOverride> instanceFill;
    if (detail::hasStyledFill(*item) && !keepItemFill)
        instanceFill.emplace(*item, getFillObject());
    item->draw(context);
}
