#pragma once
// GenPropCompare: compares the named values of a reference object with those of other objects, for "select
// similar objects" (addWhenSimilar) and for copying the ticked properties onto another object (loadSame).
// The entries are the reference object's named values in its publisher's order; the property dialog ticks
// the ones that take part (setUsed).

#include <cstdint>
#include <string>
#include <vector>

class NVPublisher;
class lobject;

class GenPropCompare
{
public:
    struct Entry
    {
        std::string name;
        // Non-zero when the property takes part in comparing and loading.
        std::int32_t used = 0;
    };

    // One unticked entry per named value of the publisher; none without one.
    explicit GenPropCompare(NVPublisher* publisher);

    const std::vector<Entry>& getEntries() const { return mEntries; }
    // Throws std::out_of_range for an index past the entries.
    void setUsed(std::size_t index, bool used);
    bool isLoaded() const { return mLoaded; }

    // The publisher's dialog name of the property, or the bare name without a publisher; std::out_of_range
    // for an index past the entries.
    std::string getPropText(int index) const;
    int countUsed() const;
    // True when the publisher has a value of the entry's name that cannot be set; false otherwise, also for
    // an index past the entries.
    bool isReadOnlyNVP(unsigned index) const;

    // True when neither object has a manufacturer lock and both agree in at least one used property and
    // differ in none (a property missing on either side counts as a difference).
    bool addWhenSimilar(lobject& first, lobject& second) const;
    // Sets every used property of the target that differs from the reference and can be set; true (and the
    // comparer marked loaded) when something was set.
    bool loadSame(lobject& target);

private:
    const Entry& entryAt(std::size_t index) const;

    bool mLoaded = false;
    std::vector<Entry> mEntries;
    NVPublisher* mPublisher = nullptr;
};
