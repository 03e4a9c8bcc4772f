#pragma once
// TemporaryDimensionDefaults: the settings of the temporary dimensions that an edit shows. So far only the
// choice whether CAD objects are dimensioned to their inside; the full set (with its dialog and stream) comes
// with the dimension defaults of a plan.
//
// The plan's general information owns its set; the model library sees the general information only as an
// incomplete type, so it reaches the set through a lookup that the program installs at start-up (tests install
// their own).

#include <functional>

class genPlanInfo;

class TemporaryDimensionDefaults
{
public:
    using Lookup = std::function<const TemporaryDimensionDefaults*(const genPlanInfo&)>;

    bool getMarkCADInside() const { return mMarkCADInside; }
    void setMarkCADInside(bool inside) { mMarkCADInside = inside; }

    // The set of the plan information; null when no lookup is installed or the information has none.
    static const TemporaryDimensionDefaults* of(const genPlanInfo& info);
    // An empty lookup uninstalls.
    static void installLookup(Lookup lookup);

private:
    bool mMarkCADInside = false;
};
