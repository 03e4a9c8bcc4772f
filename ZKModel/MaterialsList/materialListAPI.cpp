#include "ZKModel/MaterialsList/materialListAPI.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/LegacyLengthText.h"
#include "ZKModel/Material/materialListComponentObj.h"
#include "ZKModel/MaterialsList/matRecord.h"

materialListAPI::~materialListAPI() = default;

void materialListAPI::loadMatData(materialList&) {}

double materialListAPI::getMatSizeWidth() const
{
    return 0.0;
}

double materialListAPI::getMatSizeDepth() const
{
    return 0.0;
}

double materialListAPI::getMatSizeHeight() const
{
    return 0.0;
}

double materialListAPI::getMatSizePitch() const
{
    return 0.0;
}

std::string materialListAPI::getMatSizeWidthString() const
{
    return cscAll(getMatSizeWidth(), 0, false);
}

std::string materialListAPI::getMatSizeDepthString() const
{
    return cscAll(getMatSizeDepth(), 0, false);
}

std::string materialListAPI::getMatSizeHeightString() const
{
    return cscAll(getMatSizeHeight(), 0, false);
}

// ---- Main record and sub-category records

namespace material_list_api_detail {

constexpr long kColumnOutOfRange = 314008011;
constexpr int kFirstColumn = 1;
constexpr int kLastColumn = 20;

// The text of a materials-list column for a record. Columns whose fields the record does not keep yet give
// the empty text.
std::string columnText(const matRecord& record, int column)
{
    switch (column) {
    case 2: return record.getSubCategory();
    case 4: return record.getSize();
    case 5: return record.getDisplayTypeStyle();
    case 16: return record.code;
    case 17: return record.comment;
    case 18: return record.getMatRecordManufacturerName();
    default: return std::string();
    }
}

} // namespace material_list_api_detail

short materialListAPI::getMatCategory() const
{
    return 0;
}

bool materialListAPI::getMainMatRecord(matRecord&)
{
    return false;
}

void materialListAPI::getMatCatInfo(const std::string& subCategory, std::vector<matRecord>& out)
{
    out.clear();
    const auto* const components = dynamic_cast<const materialListComponentObj*>(this);
    if (components == nullptr)
        return;
    for (const matRecord& accessory : components->getChildAccesories())
        if (matRecord::compareStrings(accessory.getSubCategory(), subCategory))
            out.push_back(accessory);
}

bool materialListAPI::isMaterialObj() const
{
    return dynamic_cast<const materialListComponentObj*>(this) != nullptr;
}

void materialListAPI::updateMainMatRecordCache()
{
    const auto* const components = dynamic_cast<const materialListComponentObj*>(this);
    if (components == nullptr || components->isCachedMainMatRecordValid() || getMatCategory() <= 0)
        return;
    matRecord record;
    if (getMainMatRecord(record))
        components->setCachedMainMatRecord(record);
}

std::string materialListAPI::getMainMatInfoConst(int column) const
{
    using namespace material_list_api_detail;
    // The cache is the object's own bookkeeping; refreshing it does not change what the object is.
    const_cast<materialListAPI*>(this)->updateMainMatRecordCache();
    const auto* const components = dynamic_cast<const materialListComponentObj*>(this);
    matRecord cached;
    if (components == nullptr || !components->getCachedMainMatRecord(cached))
        return std::string();
    if (column < kFirstColumn || column > kLastColumn) {
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__, kColumnOutOfRange);
        return std::string();
    }
    return columnText(cached, column);
}
