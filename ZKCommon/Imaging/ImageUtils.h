#pragma once
// ImageUtils: drawing pictures on a drawing context, reading picture paths from record files and finding
// pictures whose stored path no longer leads to a file.
//
// Drawing: positions and scales are in the context's device pixels (a scale is device pixels per picture
// pixel). Opaque pictures are stretched onto the device, pictures with transparency alpha-blended. Nothing is
// drawn on a context without a device, for sizes that round to 0 and outside the context's clip rectangle.
// User-interface thread only.

#include <memory>

#include "ZKCommon/Geometry/DeviceRect.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/Imaging/ImageTransColor.h"

class RGBColor;
class drawingContext;
class imageObj;
class location;
class pictIO;
class rgbColorF;

namespace ImageUtils {

// Draws the picture with its upper left corner at `upperLeft`, scaled; with its transparency when it has any
// and the context allows blending. On a context that draws everything black (R2_BLACK) the picture is drawn
// as a black silhouette in which pure white is transparent.
void drawImage(imageObj& image, drawingContext& dc, const location& upperLeft, double scaleX, double scaleY);
// Draws the picture without transparency.
void drawImageOpaque(const imageObj& image, drawingContext& dc, const location& upperLeft, double scaleX,
                     double scaleY);
// Draws the picture centred at `centre`, scaled and turned by `angle` radians (the uncovered corners are
// transparent); grey on output that is not in colour when the "Always Display Images In Color" preference is
// on. When little of a large picture is visible only the visible part is scaled and drawn. The picture's mask
// is as before afterwards.
void displayImage(imageObj& image, drawingContext& dc, const location& centre, double scaleX, double scaleY,
                  double angle);
// Fits the picture, turned by angleDegrees, into the device rectangle (keeping its proportions unless
// `stretch`), after making `color` (black when null) transparent as `kind` says and mirroring it when
// `reflect`; those two changes stay on the picture. False for an invalid picture.
bool displayImage(drawingContext& dc, const tagRECT& rect, imageObj& image, int angleDegrees, bool stretch,
                  ImageTransColor kind, const RGBColor* color, int tolerance, bool reflect);
// A picture of the source's size whose pixels are `color` (components 0 to 1) times the source pixels' alpha;
// null for a null or empty source and for one without alpha or mask.
std::shared_ptr<imageObj> get_image_alpha_as_greyscale(std::shared_ptr<const imageObj> image,
                                                       const rgbColorF& color);

// Reads the next record when it is a picture path (a string record, type 18 or 219) into `name`, trying
// the user's picture folders for it when `relocate` is set and it does not exist. Any other record is left
// for the next read, and `name` becomes empty.
void readImageName(pictIO& io, fileString& name, bool relocate);
// The same into a new array (freed by the caller with delete[]), or null for an empty path.
void readImageName(pictIO& io, char** name, bool relocate);

// A path under which the picture exists, or `name` itself. Searches, in order: the path itself, the
// pictures found before, the old picture folders, the user's picture folders, the same name with another
// picture extension, and the file search (asking the user when `searchFlag` is set). A picture found
// nowhere is listed once as missing and not searched again.
fileString findImageFile(const fileString& name, bool searchFlag);

// Looks for the picture of a stored path under the user's image, texture and backdrop folders; on success
// `path` becomes the existing file.
bool relocateImage(fileString& path);

} // namespace ImageUtils
