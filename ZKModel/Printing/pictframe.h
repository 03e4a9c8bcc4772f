#pragma once
// pictframe: the outline of the paper sheet in a plan, a box object kept by the plan's picture. Its size
// follows the plan's sheet setup (makePictframe); the views change the sheet setup back when the frame is
// moved or resized. It is drawn black, is shown and selectable only while the sheet is shown (always in a
// print preview), adds a drop-shadow margin to its bounds and is never deleted by the user.
//
// The box's axis is the frame's base edge and its width the frame's second dimension. The stream form is the
// box's; the hidden flag is not stored and starts clear. A frame read into a layout document's floor plan
// may not turn: it is straightened so that its base edge points along -y, and the user is told (272032368).

#include <cstdint>

#include "ZKModel/Box/BoxInterface.h"

class basePlan;
class pvector;
class sheetSetup;

class pictframe : public BoxInterface
{
public:
    static constexpr std::int16_t kTypeCode = 38;
    static constexpr int kHelpIndex = 6038;
    // Told when a frame read from a file was straightened.
    static constexpr long kStraightenedMessage = 272032368;

    pictframe();
    pictframe(const pvector& edge, double depth);
    // As above, and appended to the picture's objects.
    pictframe(const pvector& edge, double depth, picture& owner);
    pictframe(const pictframe& other) = default;
    pictframe& operator=(const pictframe& other) = default;
    // Copies the hidden flag only.
    void assign(const pictframe& other) { mHidden = other.mHidden; }

    // A copy of this frame sized to the sheet at the setup's drawing scale: its base edge the sheet's height
    // (its width when landscape), its depth the other side, moved along y by half the change of the edge's
    // length.
    pictframe makePictframe(const sheetSetup& setup) const;

    std::int16_t which() const override { return kTypeCode; }
    int getObjectHelpIndex() const override { return kHelpIndex; }
    lobject* makeCopy() const override { return new pictframe(*this); }
    bool canDelete() const override { return false; }
    bool canEdit() const override { return true; }
    bool canResize() const override { return true; }
    bool alwaysDisplayed() const override { return true; }
    // A layout document's floor plan keeps its frames upright.
    bool canRotate() const override;

    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // Hidden unless the frame lies in a picture whose plan shows the sheet and its own flag is clear.
    bool hidden() const override;
    void setHiddenFlag(bool hidden) { mHidden = hidden; }
    bool getHiddenFlag() const { return mHidden; }
    // Hidden in 3-D views other than vector ones and in views of other plans; shown in a print preview.
    bool hiddenInView(const TrelmViewBase& view) const override;
    // Counted in the plan's bounds only while the plan computes its fill-screen area with the sheet shown.
    bool isIncludedInPlanBoundingBox(const basePlan& plan) const override;
    // The box, grown by the drop shadow (3/8 paper inch right and down, 1/8 left and up); a model-only box
    // is left alone.
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const override;
    // Found only in a view's search, in a print preview or while the sheet is shown.
    void findObject(const FindInfoParameters& parameters, FindInfoResult& result) const override;
    bool findObjectRect(TrelmView& view, BoundingBox& area, int mode) const override;
    // Black, in a view that does not hide the frame, unless the export layer is overridden.
    void draw(drawingContext& dc) override;
    // The box's sides, unless the view hides the frame.
    void loadPoints(dimenLine& line, const TrelmView& view) override;

    baseIOStream& read(baseIOStream& stream) override;

private:
    const sheetSetup* getPlanSheet() const;
    bool isSheetShown() const;
    bool canBeFoundIn(const TrelmView* view) const;
    void straightenAfterReading();

    bool mHidden = false;
};
