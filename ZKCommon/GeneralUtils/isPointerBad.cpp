#include "ZKCommon/GeneralUtils/isPointerBad.h"

#include <cstdint>

namespace pointer_check_detail {

static_assert(sizeof(std::uintptr_t) == 8, "the address ranges below are those of 64-bit Linux");

#if defined(__x86_64__)
// Even with five-level paging no user address reaches 2^56; higher ones are non-canonical or the kernel's.
constexpr std::uintptr_t firstImpossibleUserAddress = std::uintptr_t(1) << 56;
#else
// The kernel half of the address space.
constexpr std::uintptr_t firstImpossibleUserAddress = std::uintptr_t(1) << 63;
#endif

} // namespace pointer_check_detail

bool isPointerBad(const void* pointer)
{
    const auto address = reinterpret_cast<std::uintptr_t>(pointer);
    return address == 0 || address >= pointer_check_detail::firstImpossibleUserAddress;
}
