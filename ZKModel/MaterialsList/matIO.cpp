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

std::vector<std::string> matIO::readListStatic(const char* name, int count)
{
    std::vector<std::string> list;
    for (int item = 0; item < count; ++item)
        list.push_back(getMatIO().getItem(name, item));
    return list;
}

void matIO::stringReset()
{
    getMatIO().currentFields.clear();
    getMatIO().nextField = 0;
}

matIO::ItemSource matIO::setItemSource(ItemSource source)
{
    currentFields.clear();
    nextField = 0;
    return std::exchange(itemSource, std::move(source));
}
