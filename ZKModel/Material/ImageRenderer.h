#pragma once
// ImageRenderer: draws pictures into a drawing context: an image centred in a window, a picture file into a
// rectangle (with an enhanced-metafile fallback), and image buttons: rectangles filled with the button-face
// colour and framed in black, showing a picture or, without one, a short centred text such as "No Texture".
// Rectangles are in device pixels. User-interface thread only.

#include <string>

#include "ZKCommon/DrawingContext/GDITypes.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/Geometry/DeviceRect.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Imaging/ImageTransColor.h"

class RGBColor;
class coreWindow;
class drawingContext;
class imageObj;
class matDesc;

namespace ImageRenderer {

// Centred on `rect` (or on the window's client area) and scaled to fill the client area; nothing without a
// window or for an invalid image.
void displayImage(imageObj& image, drawingContext& dc, coreWindow* window, const tRect<long>* rect);
// The picture file fitted into the rectangle; a file that is no raster picture is tried as an enhanced
// (or placeable Windows) metafile. True when either was drawn.
bool displayImage(drawingContext& dc, const RECT& rect, const fileString& file, int angle, bool stretch,
                  ImageTransColor transparency, const RGBColor* color, int tolerance, bool reflect);
bool displayImage(drawingContext& dc, const RECT& rect, const fileString& file);

// The button image of that name with the text "no image" when it has none; nothing for an empty name.
void paintImageButton(drawingContext& dc, const tRect<long>& rect, const std::string& bitmapName);
// The picture file (none for an empty name) as a button, the text standing in for a missing picture.
void paintImageButton(drawingContext& dc, const tRect<long>& rect, const fileString& file, const std::string& text,
                      int angle, bool stretch);
// The description's texture at its texture angle, or "No Texture".
void paintMaterialTexture(drawingContext& dc, const tRect<long>& rect, matDesc* desc);
// The backdrop picture, or "No Backdrop".
void paintBackdropButton(drawingContext& dc, const tRect<long>& rect, const fileString& file);

} // namespace ImageRenderer
