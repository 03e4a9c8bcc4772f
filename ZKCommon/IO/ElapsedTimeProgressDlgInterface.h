#pragma once
// The program's progress dialog as a stream sees it: a stream being read reports its position through it.

class ElapsedTimeProgressDlgInterface
{
public:
    virtual ~ElapsedTimeProgressDlgInterface() = default;
    // percent: 0 to 100.
    virtual void setProgress(double percent) = 0;
};
