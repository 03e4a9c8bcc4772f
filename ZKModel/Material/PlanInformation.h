#pragma once
// The general plan information of a plan's document, which holds the plan's material table.

class basePlan;
class genPlanInfo;

// Null when the plan belongs to no document, or its document has no plan information.
genPlanInfo* getPlanInformation(const basePlan& plan);
