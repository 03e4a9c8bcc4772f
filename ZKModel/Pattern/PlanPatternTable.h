#pragma once
// How drawing code reaches a plan's table of file patterns: the document's general plan information (asked
// of the program's document through DocumentInterface) keeps the table. The general plan information is
// defined by the program's plan layer, so the way from it to its table is installed at start-up (tests
// install their own).

#include <functional>

#include "ZKModel/Pattern/filePattern.h"

class Document;
class genPlanInfo;

using PlanPatternTableAccess = std::function<FilePatternTable*(genPlanInfo&)>;

// Replaces the installed access (an empty function removes it).
void setPlanPatternTableAccess(PlanPatternTableAccess access);

// The general plan information of a live document; null for a null document or one without.
genPlanInfo* findGeneralPlanInfo(const Document* document);
// The table of the general plan information; null without information or without an installed access.
FilePatternTable* findPlanPatternTable(genPlanInfo* information);
FilePatternTable* findPlanPatternTable(const Document* document);
// Entry `index` of the table, null when the table has no such entry.
filePattern* findPlanPatternEntry(const Document* document, int index);
