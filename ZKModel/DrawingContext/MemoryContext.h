#pragma once
// MemoryContext: a window context that draws into an off-screen bitmap of a rectangle of another window
// context's device (the target), in the target's device coordinates, so that a picture can be composed and
// then taken as a bitmap. When no bitmap can be made (or none is asked for) it draws straight onto the target.
//
// doubleBufferContext: a memory context that copies its picture onto the target when it ends; the plan views
// draw through it to avoid flicker. It uses the bitmap only when asked (by a boolean or a boolean preference,
// "Double Buffer 2D" for the plan views) and when memory allows, or the user agrees to use it anyway.

#include <vector>

#include <wx/bitmap.h>

#include "ZKCommon/Colors/RGBColor.h"

#include "ZKModel/DrawingContext/WindContext.h"

class wxMemoryDC;

class MemoryContext : public windContext
{
public:
    // The area is in the target's device coordinates. With copyBackground the bitmap starts as a copy of the
    // target's pixels, otherwise white.
    MemoryContext(const windContext& source, const tRect<long>& area, bool makeBitmap, bool copyBackground);
    ~MemoryContext() override;
    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;

    bool isMemoryContext() override { return true; }
    // Whether the drawing goes to the bitmap.
    bool isOffscreen() const { return mMemoryDC != nullptr; }
    const tRect<long>& getDrawArea() const { return mArea; }
    // The bitmap drawn so far; it stays valid after the context ends. Empty without a bitmap.
    wxBitmap takeBitmap();
    void getWXBitmap(wxBitmap& bitmap) { bitmap = takeBitmap(); }
    void clearToWhite();
    void clearToBlack();
    // Makes the pixels of the key colour fully transparent black and every other pixel opaque. The bitmap
    // becomes a 32-bit bitmap with alpha. False without a bitmap.
    bool makeTransparent(const RGBColor& key);
    // Key pixels become transparent black, keep pixels opaque, and every other pixel takes the alpha with its
    // colour premultiplied by alpha / 256. A pixel of both colours is transparent. False without a bitmap.
    bool makeTransparent(const RGBColor& key, const RGBColor& keep, unsigned char alpha);
    // The bitmap's pixels, 4 bytes each (blue, green, red, alpha), the bottom row first. Left alone without
    // a bitmap.
    void getRawData(std::vector<unsigned char>& pixels) const;

protected:
    // Copies the bitmap onto the target at the draw area.
    void copyToTarget();

private:
    void makeBitmap(bool copyBackground);
    void clearTo(const wxColour& colour);
    // Puts a 32-bit picture (bottom row first) in place of the bitmap, keeping the target's coordinates; false
    // when no such bitmap can be made.
    bool replaceBitmap(const std::vector<unsigned char>& pixels);

    tRect<long> mArea;
    wxSharedDC mTarget;
    wxBitmap mBitmap;
    std::shared_ptr<wxMemoryDC> mMemoryDC;
};

class doubleBufferContext : public MemoryContext
{
public:
    // Buffered when the preference is -1 or the boolean preference of that number is on, and memory allows.
    doubleBufferContext(const windContext& source, const tRect<long>& area, long preferenceId, bool copyBackground);
    // Buffered when useBuffer is set and memory allows.
    doubleBufferContext(const windContext& source, const tRect<long>& area, bool useBuffer, bool copyBackground);
    // Copies the picture onto the target when it was drawn off screen.
    ~doubleBufferContext() override;

    // Memory allows a buffer of the size when the width is 0 or the height is at most a quarter of the memory
    // (the smaller of the free address space and the physical memory) divided by the width; otherwise the user
    // is asked (message 272031903), and the buffer is used when the answer is OK.
    static bool memoryAllowsBuffer(long width, long height);
};
