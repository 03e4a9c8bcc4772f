#pragma once
// The program's two-bar progress dialog as the library imports see it: an overall bar and a detail bar,
// positions 0 to 100. The operations answer false once the user cancelled.

#include <string>

class ProgressDlg2Interface
{
public:
    virtual int getDetailPosition() = 0;
    virtual void setDetailPosition(int position) = 0;
    virtual bool stepDetail(int delta, const std::string& text) = 0;
    virtual bool setPositions(int overall, int detail) = 0;

protected:
    ~ProgressDlg2Interface() = default;
};
