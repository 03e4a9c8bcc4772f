#include "ZKModel/MaterialsList/matIO.h"

#include <utility>

matIO& matIO::getMatIO()
{
    static matIO tables;
    return tables;
}

std::string matIO::getItem(const char* code, int item)
{
    if (code != nullptr) {
        currentFields = itemSource ? itemSource(code, item) : std::vector<std::string>();
        nextField = 0;
    }
    if (nextField >= currentFields.size())
        return std::string();
    return currentFields[nextField++];
}

matIO::ItemSource matIO::setItemSource(ItemSource source)
{
    currentFields.clear();
    nextField = 0;
    return std::exchange(itemSource, std::move(source));
}
