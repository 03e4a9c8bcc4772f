#pragma once
// imageObj: the system's raster picture. A wxImage (3 bytes a pixel, red-green-blue, top row first) with a
// separate 8-bit alpha channel beside the mask, the actual size a picture file carries in its name
// ("brick(96x48).jpg"), the JPEG quality and file type it is stored with, and the stream form in which plan
// and library files hold a picture.
//
// After any successful load a picture with transparency has both its own alpha (one byte a pixel, 0
// transparent) and a mask for the fully transparent pixels. The alpha vector is "full" when it holds exactly
// width x height bytes; any other length counts as no alpha.
//
// Include only where pictures are handled: this header pulls in wx/image.h.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <wx/image.h>

#include "ZKCommon/DrawingContext/DeviceBitmap.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Imaging/ImageTransColor.h"

class baseIOStream;
class RGBColor;
class wxBitmap;

class imageObj : public wxImage
{
public:
    imageObj();
    explicit imageObj(const wxBitmap& bitmap);
    // The colours of a bitmap in memory (alpha dropped), other members as imageObj().
    explicit imageObj(const DeviceBitmap& bitmap);
    // Loads the file; a failure is reported unless `quiet`.
    imageObj(const fileString& name, bool quiet);
    // A deep copy of the pixels and every member.
    imageObj(const imageObj& other);
    // Shares the pixel buffer with `other` (as wxImage does) and copies every member.
    imageObj& operator=(const imageObj& other);
    // The pixels only; the other members stay.
    imageObj& operator=(const wxImage& image);
    ~imageObj() override;

    // Registers the decoders of the picture types the system reads (BMP, PNG, JPEG, TIFF, GIF, PCX, TGA);
    // the program does it once at start-up. Types already registered are kept.
    static void registerImageHandlers();

    // Loads a file on disk or an archive member: false for an empty name and for a name that cannot be
    // opened (the picture unchanged). A decoding failure frees the pixels, is reported with the file name
    // (unless quiet) and marks the picture invalid. On success an actual size in the file name is taken.
    bool load(const fileString& name);
    // Loads an existing file or archive member with type detection; no actual size, no report.
    bool minimalLoad(const fileString& name);
    // Frees the pixels; the other members stay.
    void unload();

    // The stream form: actWidth (double), actHeight (double), actValid (1 byte), jpegQuality (int32),
    // ioType (int32), N (int32) and N bytes of a complete JPEG (getSaveAsJPEG) or PNG file; N = 0 for a
    // picture that is invalid or cannot be encoded. Reading decodes with type detection, so ioType becomes
    // the detected type. A length that is negative or larger than the data left throws badFormat.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream);

    using wxImage::LoadFile;
    using wxImage::SaveFile;
    // Stream load: decodes (type any: the first registered decoder that can read the stream), keeps an alpha
    // channel as `alpha` plus a mask for its fully transparent pixels, and sets ioType to the type used.
    // False, changing nothing else, when decoding fails.
    bool LoadFile(wxInputStream& stream, wxBitmapType type, int index = -1) override;
    // File load: archive members by the type their ending names, disk files by `type`. Log output is off.
    bool LoadFile(const wxString& name, wxBitmapType type, int index = -1) override;
    // Stream save; a PNG carries the full alpha channel.
    bool SaveFile(wxOutputStream& stream, wxBitmapType type) const override;

    int getWidth() const { return GetWidth(); }
    int getHeight() const { return GetHeight(); }
    bool isValid() const { return !loadFailed; }
    bool isActValid() const { return actValid; }
    double getActWidth() const { return actValid ? actWidth : 0.0; }
    double getActHeight() const { return actValid ? actHeight : 0.0; }
    int getJPEGQuality() const { return jpegQuality; }
    void setJPEGQuality(int quality) { jpegQuality = quality; }
    int getIOType() const { return ioType; }
    void setIOType(int type) { ioType = type; }
    // Stored as JPEG unless the type is BMP, GIF, PNG or PCX.
    bool getSaveAsJPEG() const;
    const std::vector<unsigned char>& getAlpha() const { return alpha; }
    void setAlpha(const std::vector<unsigned char>& newAlpha) { alpha = newAlpha; }
    // True when alpha is not empty, or the picture is valid and has a mask.
    bool hasTransparency() const;
    bool hasFullAlpha() const;

    // The pixels, 3 bytes each, bottom row first; a new array the caller frees with delete[].
    unsigned char* copyRGB() const;
    // The bytes copyRGBA writes: 4 a pixel, width and height rounded up to multiples of 8 when padding.
    std::size_t rgbaByteCount(bool padToEight) const;
    // 4 bytes a pixel, bottom row first, into `buffer` (which must hold rgbaByteCount(padToEight) bytes) or
    // into a new array (freed with delete[]) when `buffer` is null. Red-green-blue-alpha with `rgbaOrder`,
    // else blue-green-red-alpha premultiplied (colour x alpha / 256). The alpha comes from a full `alpha`,
    // else from the mask, else 255. With `padToEight` a size that is not a multiple of 8 gets transparent
    // margins: half the extra columns (rounded down) on the left, half the extra rows (rounded up) below.
    unsigned char* copyRGBA(unsigned char* buffer, bool rgbaOrder, bool padToEight) const;

    // Bitmaps for drawing (any device can draw them). Opaque: 24 bits, rows from the top down; a new bitmap
    // each time. Alpha: 32 bits of blue-green-red-alpha premultiplied exactly (colour x alpha / 255, rounded,
    // so that opaque pixels keep their colour), rows from the bottom up; with caching on, the bitmap is kept
    // and handed out again until caching is set anew. Null for an empty picture.
    DeviceBitmapPtr makeOpaqueDIB() const;
    DeviceBitmapPtr makeAlphaDIB();
    bool getCacheRGBA() const { return cacheRGBA; }
    // Sets the flag and drops the kept bitmap, so that the next makeAlphaDIB builds a fresh one.
    void setCacheRGBA(bool cache);

    // Rescales the pixels (and a full alpha) at normal quality; nothing when the size is unchanged.
    wxImage& Rescale(int width, int height);
    // Turns by `angle` radians counter-clockwise (exact quarter and half turns near their angles); other
    // angles grow the picture, and the uncovered corners take the mask colour and, with a full alpha, 0.
    void rotate(double angle, const wxPoint& centre, bool interpolate);
    // Mirrors left to right.
    void reflect();
    // The rectangle cut out, with its part of a full alpha; other members as a new picture's.
    imageObj getSubImage(const wxRect& rect) const;
    // Rescales to the ratio of the scales (the larger scale's axis keeps its pixels) and turns about the
    // centre. False when a scale is 0 or the size becomes empty.
    bool drawPrep(const location& centre, double scaleX, double scaleY, double angle);
    double calcDrawStretch(double scaleX, double scaleY) const;
    location calcUpperLeft(const location& centre, double scaleX, double scaleY) const;

    // Alpha from the mask: nothing without a mask, or when alpha is full and not kept. Mask pixels get 0;
    // the others 255, or their own alpha with keepAlpha.
    void makeAlphaChannel(bool keepAlpha);

    // Fits the picture into maxSize x maxSize and saves it (JPEG with asJPEG, else by the name's ending);
    // with onlyWhenReduced a picture that needs no reduction is not saved (false).
    bool makeThumbnail(const fileString& name, int maxSize, bool onlyWhenReduced, bool asJPEG);

    // Colour adjustments; mask pixels keep their colour unless said otherwise.
    // Contrast about mid-grey: c from -100 (all grey) upwards.
    void changeContrast(int c);
    // Adds 2.55 x c to every channel.
    void changeBrightness(int c);
    // Perceived grey (0.299 R + 0.587 G + 0.114 B).
    void changeToGrey();
    // Takes the hue and saturation of `color`, keeping the shading (mask pixels included).
    void paintOver(const RGBColor& color);
    // Black-and-white Floyd-Steinberg dither; mask pixels keep the mask colour.
    void ditherBW();
    // The average of the non-mask pixels (0, 0, 0 when there are none); false for an empty picture.
    bool getAverageColor(RGBColor& out) const;
    // The most frequent colour of the border pixels (ties: the smallest colour); false for an empty picture.
    bool calcBackGroundColor(RGBColor& out) const;
    // Switches the mask off, giving its pixels `color`.
    void removeTransparency(const RGBColor& color);
    // Alpha 0 for every pixel whose channels differ from `color` by at most `tolerance` in sum, 255 for the
    // others; the mask colour becomes `color`; with `replace` the transparent pixels take `color`.
    void makeColorTransparent(const RGBColor& color, int tolerance, bool replace);
    // Sets the mask colour: the top row's most frequent colour (only when there is no mask yet), white, black
    // or `color`; nothing for the other kinds.
    void setTransparentColor(ImageTransColor kind, const RGBColor& color);

private:
    void copyMembers(const imageObj& other);
    void takeActualSize(const fileString& name);
    void keepDecodedAlpha();
    void rotatePixels(double angle, const wxPoint& centre, bool interpolate);
    bool isMaskPixel(const unsigned char* pixel) const;
    void changeLinear(double factor, double offset);
    void fillRGBA(unsigned char* out, bool rgbaOrder) const;
    void fillPaddedRGBA(unsigned char* out, bool rgbaOrder) const;

    double actWidth = 0.0;
    double actHeight = 0.0;
    bool actValid = false;
    bool loadFailed = false;
    std::int32_t jpegQuality = 75;
    std::int32_t ioType = 50;
    std::vector<unsigned char> alpha;
    bool quietLoad = false;
    bool cacheRGBA = false;
    // Never copied: a copy or an assignment target starts without one.
    DeviceBitmapPtr cachedDIB;
};

// Copies a picture file. An archive member is decoded and saved (JPEG for a ".thm" target, else by the
// target's ending); without `overwrite` an existing target is kept (true).
bool copyImageFile(const fileString& from, const fileString& to, bool overwrite);
