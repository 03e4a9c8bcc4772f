#pragma once
// tempDC: wraps a device context for one drawing call, recording its device origin and user scale and
// restoring both when it goes out of scope.

class wxDC;

class tempDC
{
public:
    // dc is a wxDC* handed through the drawing calls' raw device-context handle.
    explicit tempDC(void* dc);
    ~tempDC();
    tempDC(const tempDC&) = delete;
    tempDC& operator=(const tempDC&) = delete;

    wxDC& dc() const { return mDC; }

private:
    wxDC& mDC;
    int mOriginX = 0;
    int mOriginY = 0;
    double mScaleX = 1.0;
    double mScaleY = 1.0;
};
