#include "ZKModel/Pattern/PlanPatternTable.h"

#include <utility>

#include "ZKModel/Interfaces/DocumentInterface.h"

namespace plan_pattern_table_detail {

PlanPatternTableAccess& installedAccess()
{
    static PlanPatternTableAccess access;
    return access;
}

} // namespace plan_pattern_table_detail

void setPlanPatternTableAccess(PlanPatternTableAccess access)
{
    plan_pattern_table_detail::installedAccess() = std::move(access);
}

genPlanInfo* findGeneralPlanInfo(const Document* document)
{
    if (document == nullptr)
        return nullptr;
    managedDocument* const live = findManagedDocument(*document);
    DocumentInterface* const program = live != nullptr ? getDocumentInterface(*live) : nullptr;
    return program != nullptr ? program->getGenPlanInfo() : nullptr;
}

FilePatternTable* findPlanPatternTable(genPlanInfo* information)
{
    const PlanPatternTableAccess& access = plan_pattern_table_detail::installedAccess();
    if (information == nullptr || !access)
        return nullptr;
    return access(*information);
}

FilePatternTable* findPlanPatternTable(const Document* document)
{
    return findPlanPatternTable(findGeneralPlanInfo(document));
}

filePattern* findPlanPatternEntry(const Document* document, int index)
{
    FilePatternTable* const table = findPlanPatternTable(document);
    if (table == nullptr || index < 0 || static_cast<std::size_t>(index) >= table->size())
        return nullptr;
    return &(*table)[static_cast<std::size_t>(index)];
}
