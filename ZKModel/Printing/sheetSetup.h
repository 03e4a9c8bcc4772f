#pragma once
// sheetSetup: how a plan is laid out on paper: the sheet (a paper size, held upright, and its orientation),
// the drawing scale, the line scale, the paper and printable area the printer offers (inches), and whether
// the sheet with its print frame (sheet flag) and the printer page divisions are shown. From these it gives
// the sheet rectangle, the number of printer pages across and down, and line scales.
//
// Stream form: the paper rectangle and the printable rectangle (8 doubles: left, top, right, bottom each),
// the sheet size, landscape, paper landscape, sheet flag, page-division flag (one byte each), the drawing
// scale (streams of version 999 on) and the line scale (version 1013 on). Older streams keep the values the
// object had.

#include "ZKCommon/Geometry/tRect.h"
#include "ZKModel/Printing/lineScaleInfo.h"
#include "ZKModel/Printing/scaleInfo.h"
#include "ZKModel/Printing/sheetSize.h"

class baseIOStream;

class sheetSetup
{
public:
    static constexpr int kFirstVersionWithScale = 999;
    static constexpr int kFirstVersionWithLineScale = 1013;

    // The sheet size is the width (> 0) of a real sheet.
    bool isGood() const { return mSheet.getWidth() > 0.0; }
    // (0, 0, width, height) of the sheet in inches, width and height exchanged when landscape.
    tRect<double> getSheetRect() const;
    // Takes the orientation from the paper and, when the paper's size is in the paper-size list, the sheet
    // size from it.
    void extractSheetFromPaper();
    // Makes the sheet the size of a print frame (a rectangle in model units) at the drawing scale; a sheet
    // that already has that size stays as it is.
    void syncFromFrameRect(const tRect<double>& frame);

    // Pages needed for `sheet` inches on paper of `paper` inches printing `printable` inches, each page used
    // to `factor` (1 - overlap). Degenerate sizes give 1 page.
    static int calcPages(double factor, double sheet, double printable, double paper);
    // Across and down, with the "Print Overlap" preference (percent, 0 to 20).
    int getPagesWide() const;
    int getPagesHigh() const;

    // |value / (scale * dots per inch of the line scale)|; a scale of 0 means the drawing scale.
    double calculateLineScale(double value, double scale) const;
    // The line scale of the consumer editions: 6.25 / drawing scale per inch.
    void calculateConsumerLineScale();

    const tRect<double>& getPaperRect() const { return mPaper; }
    void setPaperRect(const tRect<double>& paper) { mPaper = paper; }
    const tRect<double>& getPrintableRect() const { return mPrintable; }
    void setPrintableRect(const tRect<double>& printable) { mPrintable = printable; }
    const sheetSize& getSheetSize() const { return mSheet; }
    void setSheetSize(const sheetSize& sheet) { mSheet = sheet; }
    bool isLandscape() const { return mLandscape; }
    void setLandscape(bool landscape) { mLandscape = landscape; }
    bool isPaperLandscape() const { return mPaperLandscape; }
    void setPaperLandscape(bool landscape) { mPaperLandscape = landscape; }
    bool getShowSheet() const { return mShowSheet; }
    void setShowSheet(bool show) { mShowSheet = show; }
    bool getShowPageDivisions() const { return mShowPageDivisions; }
    void setShowPageDivisions(bool show) { mShowPageDivisions = show; }
    const scaleInfo& getDrawingScale() const { return mDrawingScale; }
    scaleInfo& getDrawingScale() { return mDrawingScale; }
    void setDrawingScale(const scaleInfo& scale) { mDrawingScale = scale; }
    const lineScaleInfo& getLineScale() const { return mLineScale; }
    void setLineScale(const lineScaleInfo& scale) { mLineScale = scale; }

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    double getPageFactor() const;

    tRect<double> mPaper;
    tRect<double> mPrintable;
    sheetSize mSheet;
    bool mLandscape = false;
    bool mPaperLandscape = false;
    bool mShowSheet = true;
    bool mShowPageDivisions = true;
    scaleInfo mDrawingScale;
    lineScaleInfo mLineScale;
};
