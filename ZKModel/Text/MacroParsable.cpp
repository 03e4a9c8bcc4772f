#include "ZKModel/Text/MacroParsable.h"

#include "ZKCommon/Text/TextMacroManager.h"
#include "ZKModel/Interfaces/AssociatedData.h"

namespace macro_parsable_detail {

constexpr std::size_t kInitialBuckets = 8;
constexpr float kMaximumLoadFactor = 4.0F;

} // namespace macro_parsable_detail

void MacroParsable::copyAssociatedDataImpl(const AssociatedData& source, AssociatedData& destination) const
{
    namespace detail = macro_parsable_detail;
    TextMacroAssociatedDataInterface::UserDefMacros macros(detail::kInitialBuckets);
    macros.max_load_factor(detail::kMaximumLoadFactor);
    source.getUserDefMacros(*this, macros);
    TextMacroManager& target = destination.getTextMacroManager();
    bool asked = false;
    bool replace = true;
    for (const auto& [name, macro] : macros) {
        const std::optional<UserDefMacro> existing = target.getUserDefMacro(name);
        if (existing && !(*existing == macro)) {
            if (!asked)
                replace = destination.confirmReplaceUserDefMacro(name, macro, *existing, asked);
            if (!replace)
                continue;
        }
        target.addUserDefMacro(name, macro);
    }
}
