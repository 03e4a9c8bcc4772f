#pragma once
// A drawing-context state over no particular output: every drawing call the tests do not look at does nothing.
// Test contexts derive from it and add the device and the calls they check.
#include <string>

#include <boost/optional.hpp>

#include "ZKModel/DrawingContext/DrawingContextCommon.h"

namespace dc_common_test_support {

class QuietContext : public DrawingContextCommon
{
public:
    explicit QuietContext(layerGroup* layers = nullptr) : DrawingContextCommon(layers) {}

    void drawArc(const location&, double, const location&, const location&, bool) override {}
    void drawCircle(const location&, double, short, RGBColor, short, short, short, unsigned short) override {}
    void drawEllipse(const EllipseC&) override {}
    void drawText(const location&, const std::string&, double, double, bool, text::HorizontalAlignment,
                  boost::optional<const textObj&>) override
    {
    }
    void drawTextBox(TextBox&, RichTextRenderer&) override {}
    void insertBlock(cadBlockInst&) override {}
};

} // namespace dc_common_test_support
