#pragma once
// TrelmView: the base of the program's document views (plan, detail, camera views): a view the libraries
// know (TrelmViewBase) that has transforms.

#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKCommon/Views/TrelmViewTransformInterface.h"

class TrelmView : public TrelmViewBase, public TrelmViewTransformInterface
{
};
