#pragma once
// roomBox: a labelled rectangle that stands for a planned room before any walls exist. It carries a box
// type (600 + the room type), draws as a filled rectangle with the room type's name and its interior
// size, and, for stairs, a direction arrow. After every edit it snaps its edges to the edges of the other
// room boxes of its picture and keeps the picture's room boxes in a drawing order by size (largest ordinary
// room first, then entries and halls, then stairs), and shows the planned area on the status line.
//
// Stream record (type 246), after the box body: int16 box type, double last width, double last length.
//
// The program's services that a box needs beyond its plan (the document's floors, the status line, the
// document's number format) come through roomBoxServices(), which the program fills at start-up.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ZKModel/Box/BoxInterface.h"
#include "ZKModel/Snapping/SnapAlgorithm.h"

class TrelmView;
class TrelmViewBase;
class basePlan;
class devTrans;
class numberFormatter;
class pictIO;

struct RoomBoxServices
{
    // The floor plan with the number in the document of the plan; null when there is none.
    std::function<basePlan*(basePlan& plan, std::int16_t floor)> findFloorPlan;
    // Shows a text on the application's status line.
    std::function<void(const std::string& text)> showStatusText;
    // The number format of the general information of the view's document; null when it has none.
    std::function<const numberFormatter*(TrelmViewBase& view)> getNumberFormat;
    // Tells the plan's views that its picture changed.
    std::function<void(basePlan& plan)> refreshPicture;
    // Gives the view a new plan-to-device transform.
    std::function<void(TrelmView& view, const devTrans& transform)> setViewTransform;
};
RoomBoxServices& roomBoxServices();

class roomBox : public BoxInterface
{
public:
    static constexpr std::int16_t kTypeCode = 246;
    static constexpr std::int16_t kBoxTypeBase = 600;
    static constexpr std::int16_t kDefaultBoxType = 629;
    static constexpr std::int16_t kDisplayNameText = 5001;
    static constexpr std::int16_t kHelpIndex = 6291;
    static constexpr std::int32_t kDefaultLayer = 18;

    // Box types with a meaning of their own.
    static constexpr std::int16_t kPorchBox = 603;
    static constexpr std::int16_t kDeckBox = 604;
    static constexpr std::int16_t kEntryBox = 619;
    static constexpr std::int16_t kHallBox = 620;
    static constexpr std::int16_t kGarageBox = 626;
    static constexpr std::int16_t kStairsBox = 632;
    static constexpr std::int16_t kStairwellBox = 633;

    // An empty box of the default type.
    roomBox() = default;
    // A box on the centre line, added to the end of the picture; its last width is the width.
    roomBox(const pvector& centreLine, double width, picture& owner);
    roomBox(const roomBox&) = default;
    roomBox& operator=(const roomBox&) = default;

    // A box whose left edge is the segment, added to the picture, with the type, fill and fill colour, a
    // pattern spacing of 6 inches, line weight 2 and a corner radius of 9 inches.
    static roomBox* newRoomBox(const pvector& leftEdge, double width, picture& owner, std::int16_t boxType,
                               std::uint16_t fillType, std::uint8_t fillColour);
    // A box of the type's standard size centred on the plan origin, in the plan's picture; null (reported)
    // for a type without a standard size, or a plan without a picture.
    static roomBox* createBox(basePlan& plan, std::int16_t boxType);
    // A box read from the record last returned by the record file; the caller owns it.
    static roomBox* readRoomBox(pictIO& io);

    std::int16_t getBoxType() const { return boxType; }
    void setBoxType(std::int16_t type) { boxType = type; }
    double getLastWidth() const { return lastWidth; }
    double getLastLength() const { return lastLength; }

    // ---- Object
    lobject* makeCopy() const override { return new roomBox(*this); }
    std::int16_t which() const override { return kTypeCode; }
    short getObjectNameIndex() const override { return kDisplayNameText; }
    LayerID getDefaultLayerIndex() const override { return LayerID(kDefaultLayer); }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    // While a room box is drawn or dragged the cursor snaps to angles and the grid only.
    void adjustSnapAlgorithms(SnapAlgorithmList& algorithms) const override;

    // A hit inside the box, scored by 0.02 x the distance to its centre; otherwise not near.
    void findObject(const FindInfoParameters& parameters, FindInfoResult& result) const override;
    // The box update, then snapToOtherBoxes; answers 0.
    short updateObject(short how) override;
    // Closes gaps of up to a foot to the edges of the other room boxes (and room polylines) of the picture,
    // re-sorts the boxes when this one changed its size, moves the floor-2 stairwell with a floor-1 stairs
    // box and shows the planned area.
    void snapToOtherBoxes();

    // ---- Drawing
    void draw(drawingContext& dc) override;
    void editDraw(EditDrawingContext& dc, Edit& edit) override;
    // The room type's name and the interior size ("w x h") at the centre of the box.
    void labelRoomBox(drawingContext& dc) const;
    // The outline drawn: the corners (in BoxInterface order) rounded by the corner radius, at most half the
    // shorter side, each as a quarter circle of kCornerFacets straight pieces; the plain corners without a
    // radius.
    std::vector<location> getRoundedOutline() const;
    static constexpr int kCornerFacets = 6;

    // ---- Stream
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    void drawBox(drawingContext& dc);
    void drawStairsArrow(drawingContext& dc) const;
    // The fill and the outline (when shown) along the rounded outline.
    void drawRoundedShape(drawingContext& dc) const;
    void moveStairwellAbove() const;

    std::int16_t boxType = kDefaultBoxType;
    double lastWidth = 0.0;
    double lastLength = 0.0;
};
