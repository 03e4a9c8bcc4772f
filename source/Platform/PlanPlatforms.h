#pragma once
// PlanPlatforms: the platform list of a floor plan, a sparse array of shared platform pointers in which a
// platform's slot is its sequence number (a platform outside every list has sequence -1). Only containers
// stand in the list; their holes hang in their containment chains. The floor plan holds one and answers
// addPlatform, removePlatform and clearPlatforms through it.

#include <memory>

#include "ZKModel/Containers/SparsePtrArray.h"

class Platform;
class basePlan;

// The program's second sparse-array form: slots of shared pointers.
template <class T>
using SparsePtrArray2 = SparsePtrArray<std::shared_ptr<T>>;

class PlanPlatforms
{
public:
    using List = SparsePtrArray2<Platform>;

    // The list of the plan, which becomes the base plan of the platforms added.
    explicit PlanPlatforms(basePlan& plan) : plan(plan) {}
    PlanPlatforms(const PlanPlatforms&) = delete;
    PlanPlatforms& operator=(const PlanPlatforms&) = delete;

    // Appends the platform (index -1) or inserts it at the index, then makes the plan its base plan. A missing
    // platform, or one that is no container, is reported; a platform that already has a sequence leaves the
    // list unchanged and keeps its base plan.
    void addPlatform(const std::shared_ptr<Platform>& platform, long index = -1);
    // Takes the platform out of the list and clears its base plan; the index it had, or -1.
    long removePlatform(const std::shared_ptr<Platform>& platform);
    // Releases every entry; sequences and base plans are not touched.
    void clearPlatforms() { platforms.clear(); }

    const List& getList() const { return platforms; }
    long getCount() const { return platforms.getCount(); }
    std::shared_ptr<Platform> getAt(long index) const { return platforms.getAt(index); }

private:
    long append(const std::shared_ptr<Platform>& platform);
    long clearAt(long index);

    basePlan& plan;
    List platforms;
};
