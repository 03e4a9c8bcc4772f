// The edit controller's default answer to which snap objects the cursor may snap to.

#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Snapping/SnapObject.h"

bool Edit::acceptsSnapObject(const SnapObject& object) const
{
    lobject const* edited = getEditedObject();
    return edited == nullptr || dynamic_cast<lobject const*>(&object) != edited;
}
