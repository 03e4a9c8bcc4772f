#include "ZKModel/DrawingContext/DialogDrawingContext.h"

#include "ZKCommon/Views/TrelmView.h"

dialogContext::dialogContext(TrelmView& view, coreWindow& window, bool printInColor, bool showLayer56)
    : windContext(view, window), mView(view)
{
    setPrintInColor(printInColor);
    setThickLines(false);
    setOptionBravo(false);
    mLayer57WasDisplayed = mView.setLayerDisplayed(kAlwaysShownLayer, true);
    mLayer56WasDisplayed = mView.setLayerDisplayed(kChosenLayer, showLayer56);
}

dialogContext::~dialogContext()
{
    mView.setLayerDisplayed(kAlwaysShownLayer, mLayer57WasDisplayed);
    mView.setLayerDisplayed(kChosenLayer, mLayer56WasDisplayed);
}
