#pragma once
// dialogContext: the window context that draws previews inside dialogs. It never uses thick lines and draws
// no detail; while it lives layer -57 is shown and layer -56 shown or hidden as asked, and both get their
// display state back when it ends.

#include <cstdint>

#include "ZKModel/DrawingContext/WindContext.h"

class dialogContext : public windContext
{
public:
    static constexpr std::int32_t kAlwaysShownLayer = -57;
    static constexpr std::int32_t kChosenLayer = -56;

    dialogContext(TrelmView& view, coreWindow& window, bool printInColor, bool showLayer56);
    ~dialogContext() override;
    dialogContext(const dialogContext&) = delete;
    dialogContext& operator=(const dialogContext&) = delete;

private:
    TrelmView& mView;
    bool mLayer57WasDisplayed;
    bool mLayer56WasDisplayed;
};
