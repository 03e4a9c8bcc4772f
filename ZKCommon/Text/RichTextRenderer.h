#pragma once
// RichTextRenderer: draws a rich text box on a device. The text box's owner supplies the renderer; a drawing
// context hands it the box together with its device (a wxDC) and its plan-to-device transform. A renderer
// lays the box's paragraphs out into runs of one format each and draws them through drawRuns, which writes
// each run with the toolkit's text drawing (pango on GTK) in a font of the run's height on the device.

#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Text/TextRunInfo.h"

class TextBox;
class devTrans;
class wxDC;

// A run of text in one format, placed by the top-left corner of its first line in plan coordinates. The
// format's text height is in plan units; unset attributes draw plain, black, in the default face.
struct RichTextRun
{
    std::string text; // UTF-8
    location at;
    TextRunInfo format;
};

class RichTextRenderer
{
public:
    virtual ~RichTextRenderer();

    // Draws the box on the device, mapping plan points with the transform.
    virtual void render(TextBox& box, const std::shared_ptr<wxDC>& dc, const devTrans& transform) = 0;

    // Draws laid-out runs on the device; a run of height 0 or without text draws nothing.
    static void drawRuns(wxDC& dc, const devTrans& transform, const std::vector<RichTextRun>& runs);
};
