#include "ZKModel/Text/WidthHeightFormat.h"

namespace WidthHeightFormat {

Configuration ToWidthHeightFormat(unsigned char code)
{
    switch (code) {
    case 31:
        return Configuration1;
    case 32:
        return Configuration2;
    default:
        return Configuration0;
    }
}

unsigned char FromWidthHeightFormat(Configuration configuration)
{
    switch (configuration) {
    case Configuration1:
        return 31;
    case Configuration2:
        return 32;
    default:
        return 30;
    }
}

} // namespace WidthHeightFormat
