#pragma once
// sheetSetup: how a plan is laid out on paper. The sheet flag says whether the sheet and its print frame are
// shown; the page-division flag whether the views mark the printer pages on the sheet. Both are on by
// default.

class sheetSetup
{
public:
    bool getShowSheet() const { return mShowSheet; }
    void setShowSheet(bool show) { mShowSheet = show; }
    bool getShowPageDivisions() const { return mShowPageDivisions; }
    void setShowPageDivisions(bool show) { mShowPageDivisions = show; }

private:
    bool mShowSheet = true;
    bool mShowPageDivisions = true;
};
