#pragma once
// ListScan: a forward scan over a list of object pointers that skips null entries. The scan starts at the
// list's head on its first call and answers null once the list is used up. A scan made without a list
// reports an internal error on each call and answers null.

#include <list>

namespace list_scans {
// Source lines under which the two forms of the scan report a missing list.
constexpr int kNextLine = 138;
constexpr int kNextItemLine = 219;
// Internal number of the missing-list report.
constexpr long kMissingListId = 314001440;

void reportMissingList(int line);
} // namespace list_scans

template <class T>
class ListScan
{
public:
    using List = std::list<T*>;

    explicit ListScan(List const* list) : mList(list) {}

    // The next non-null entry; null at the end.
    T* next() { return advance(list_scans::kNextLine); }
    // The same walk, reported under its own line when there is no list.
    T* nextItem() { return advance(list_scans::kNextItemLine); }

private:
    T* advance(int reportLine)
    {
        if (!mList) {
            list_scans::reportMissingList(reportLine);
            return nullptr;
        }
        if (!mStarted) {
            mCurrent = mList->begin();
            mStarted = true;
        }
        while (mCurrent != mList->end()) {
            T* item = *mCurrent++;
            if (item)
                return item;
        }
        return nullptr;
    }

    List const* mList;
    typename List::const_iterator mCurrent{};
    bool mStarted = false;
};
