#include "ZKModel/Edit/editingData.h"

editingData& editingData::getEditData()
{
    static editingData instance;
    return instance;
}
