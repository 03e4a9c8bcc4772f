#pragma once
// The pieces of the plan file stream at document level that readers and writers share: the optional plan
// information record, the floor table, the 32-flag set and the upkeep of a CAD plan list read from an older
// file.

#include "source/Document.h"

#include <bitset>
#include <cstdint>
#include <utility>
#include <vector>

class baseIOStream;
class cadPlan;
class genPlanInfo;

// A presence byte, then (when it is not 0) the plan information record; null when absent.
std::unique_ptr<genPlanInfo> readOptionalObject(baseIOStream& stream);
// One record that must hold plan information: null for a null record, and after a report for another class.
std::unique_ptr<genPlanInfo> readGenPlanInfoObject(baseIOStream& stream, bool marker);

// The floor table: int32 count, then per entry an int32 floor number, a presence byte and, when present, the
// floor record. A count that cannot fit in the stream, or a floor number below 0 or above
// Document::kMaxFloorNumber, is a record fault (baseIOStream::badFormat); a record of another class is
// reported and its number stays without floor; a number met a second time keeps its first floor (asserting
// "false"). The floors read before a fault stay in the map.
void readFloorMap(baseIOStream& stream, Document::FloorMap& floors);
void writeFloorMap(baseIOStream& stream, const Document::FloorMap& floors);

// 32 flags in 4 bytes; byte k holds flags 8k to 8k+7, flag 8k in its lowest bit.
void readBitSet32(baseIOStream& stream, std::bitset<32>& flags);
void writeBitSet32(baseIOStream& stream, const std::bitset<32>& flags);

// Makes the numbers of the CAD plans unique: walking the list, a number met before becomes the next number
// above the largest (at least 1). Returns the last number so reached.
std::int32_t renumberDuplicateCadPlans(const std::vector<cadPlan*>& plans);

// Deletes the owned objects that the test accepts and closes the gaps, keeping the order of the rest.
template <class T, class Test>
void pruneOwnedPointers(std::vector<T*>& objects, Test test)
{
    std::size_t kept = 0;
    for (T* object : objects) {
        if (test(object))
            delete object;
        else
            objects[kept++] = object;
    }
    objects.resize(kept);
}
