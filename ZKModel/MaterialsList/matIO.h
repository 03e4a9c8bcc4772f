#pragma once
// matIO: the material text tables. Items are keyed by a category code ("SF", "S", "R" ...) and an item number;
// an item is a line of comma-separated fields, of which the first is the item's description and the next one
// its size format.
//
// getItem with a code answers the first field of the item and remembers the item; getItem with no code answers
// the next field of the item last found (the empty text after the last field, or when nothing was found).
// The table itself comes from the installed item source (the program's material text file; tests install
// their own); without one every item is missing.

#include <functional>
#include <string>
#include <vector>

class matIO
{
public:
    // The fields of an item line; empty when the table has no such item.
    using ItemSource = std::function<std::vector<std::string>(const std::string& code, int item)>;

    static matIO& getMatIO();

    std::string getItem(const char* code, int item);

    // A named list of the table (such as "WALLLAYERS"): the first field of its items 0 to count - 1, empty
    // for a missing item.
    static std::vector<std::string> readListStatic(const char* name, int count);
    // Forgets the item last found.
    static void stringReset();

    // An empty source uninstalls. Answers the source that was installed before.
    ItemSource setItemSource(ItemSource source);

private:
    ItemSource itemSource;
    std::vector<std::string> currentFields;
    std::size_t nextField = 0;
};
