#include "ZKCommon/IDManager/RelativeReferenceable.h"

#include "ZKCommon/GeneralUtils/Raisers.h"

void RelativeReferenceOwner::update()
{
    auto* obj = dynamic_cast<RelativeReferenceable*>(this);
    if (!obj)
        NullPointerRaiser::Throw("obj", __FILE__, __LINE__);
    obj->update();
}
