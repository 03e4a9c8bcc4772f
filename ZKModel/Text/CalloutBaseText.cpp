// CalloutBase: the pen of a callout's text, and what the user may do with a callout's text.

#include "ZKModel/Text/CalloutBase.h"

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Window/coreWindow.h"
#include "ZKModel/Interfaces/DocumentDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Text/spellCheckInfo.h"

namespace callout_text_detail {

// Checks one text, adding its counts; `changed` is set when a correction changed it. False when cancelled.
bool checkText(wxWindow* parent, std::string& text, spellCheckInfo& info, bool& changed)
{
    std::string checked = text;
    spellCheckInfo counts;
    const bool finished = spellCheckInfo::spellCheckString(parent, checked, counts);
    info += counts;
    if (checked != text) {
        text = checked;
        changed = true;
    }
    return finished;
}

} // namespace callout_text_detail

void CalloutBase::getTextColorWeightAndStyle(drawingContext& dc, const ColorInfo& colour, LayerID layer,
                                             RGBColor& outColour, unsigned short& outWeight,
                                             unsigned short& outStyle, const basePlan* plan)
{
    getTextColor(colour, layer, outColour, plan);
    const basePlan* const owner = planOrFrontViewPlan(plan);
    if (owner == nullptr) {
        outStyle = 0;
        outWeight = 1;
        return;
    }
    const layerSpec& look = owner->getLayer(layer);
    outStyle = look.getLineType();
    outWeight = dc.getUseLineWeights() ? look.getLineWeight() : 1;
}

bool CalloutBase::canEdit() const
{
    return !ApplicationStates::isViewerMode();
}

bool CalloutBase::checkSpelling(coreWindow& window, spellCheckInfo& info)
{
    namespace detail = callout_text_detail;
    wxWindow* const parent = window.getWXWindowPtr();
    bool changed = false;
    const bool finished = detail::checkText(parent, textAboveLine, info, changed) &&
                          detail::checkText(parent, textBelowLine, info, changed);
    if (changed)
        if (basePlan* const plan = getBasePlanPtr())
            plan->updateAllViews(this, kUpdateFull, true);
    return finished;
}
