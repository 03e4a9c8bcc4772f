// Boost's assertions (BOOST_ASSERT, BOOST_ASSERT_MSG) report through the messaging system like every other
// assertion of the program; the function name is not used.
#include "ZKCommon/Error/MessagingSystem.h"

#include <boost/assert.hpp>

namespace boost {

void assertion_failed(char const* expr, char const* function, char const* file, long line)
{
    error::assertionFailed(file, static_cast<int>(line), expr);
}

void assertion_failed_msg(char const* expr, char const* msg, char const* function, char const* file, long line)
{
    error::assertionFailed(file, static_cast<int>(line), expr);
}

} // namespace boost
