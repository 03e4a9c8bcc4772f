#pragma once
// cadBlockContext: a drawing context that draws nothing on a device: every line, arc, circle, text and block
// instance drawn through it becomes a CAD object, collected in draw order with the context's current layer,
// line colour and line style, and at the end the collected objects are packed into one new CAD block. Symbols
// use it to turn their plan drawing into an editable block.
//
// Texts become text boxes made from the plan's document's current text style. Circles are objects of a class
// the program supplies: they are made through the installed CapturedObjectMaker (without one, circles are not
// recorded).
//
// Ownership: the context owns the objects until getCadBlock hands them to the block; a second call answers
// none, and objects never taken are destroyed with the context.

#include <memory>
#include <string>
#include <vector>

#include "ZKModel/DrawingContext/DrawingContextCommon.h"

class basePlan;
class cadBlock;
class lobject;
class pvector;
class textObj;

// Makes the objects of classes the model library does not hold; the program installs its own.
class CapturedObjectMaker
{
public:
    virtual ~CapturedObjectMaker();
    // A circle whose defining segment is the horizontal diameter; null when none can be made.
    virtual std::unique_ptr<lobject> makeCircle(const pvector& diameter) = 0;
};

class cadBlockContext : public DrawingContextCommon
{
public:
    // The wrapping width used for a text drawn with width 0.
    static constexpr double kUnboundedTextWidth = 100000.0;

    cadBlockContext(layerGroup* layers, basePlan* plan);
    cadBlockContext(const cadBlockContext&) = delete;
    cadBlockContext& operator=(const cadBlockContext&) = delete;
    ~cadBlockContext() override;

    // The maker of circles for every context; answers the one it replaces.
    static std::shared_ptr<CapturedObjectMaker> setObjectMaker(std::shared_ptr<CapturedObjectMaker> maker);

    // A new block (layer 0) holding the objects drawn so far, which it takes; none when nothing was drawn,
    // after an earlier call took them, or without a plan.
    std::unique_ptr<cadBlock> getCadBlock();
    // The objects recorded and not yet taken, in draw order.
    const std::vector<std::unique_ptr<lobject>>& getRecordedObjects() const { return mObjects; }

    void drawLine(const location& from, const location& to) override;
    void drawArc(const location& centre, double radius, const location& start, const location& end,
                 bool reversed) override;
    void drawCircle(const location& centre, double radius, short fillPattern, RGBColor fillColor, short fillOption,
                    short penOption, short patternOption, unsigned short weight) override;
    void drawEllipse(const EllipseC& ellipse) override;
    void drawText(const location& at, const std::string& text, double height, double width, bool continuation,
                  text::HorizontalAlignment alignment, boost::optional<const textObj&> textObject) override;
    void drawTextBox(TextBox& box, RichTextRenderer& renderer) override;
    void insertBlock(cadBlockInst& instance) override;
    bool isCaptureContext() override { return true; }
    bool hasDevice() override { return false; }

private:
    // Gives the object the current layer and line colour.
    void takeLayerAndColour(lobject& object);
    // Layer, colour, line style and plan, then appended.
    void addObject(std::unique_ptr<lobject> object);
    void layOutText(textObj& text, const location& at, double height, double width);

    std::vector<std::unique_ptr<lobject>> mObjects;
    basePlan* mPlan;
};
