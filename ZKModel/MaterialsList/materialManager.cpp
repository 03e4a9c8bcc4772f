#include "ZKModel/MaterialsList/materialManager.h"

std::string materialManager::getMatCode(short category)
{
    if (category < 0 || category >= kCategoryCount)
        return std::string();
    std::string code(matCode.substr(static_cast<std::size_t>(category) * 2, 2));
    if (code[1] == ' ')
        code.pop_back();
    return code;
}
