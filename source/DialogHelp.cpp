#include "source/DialogHelp.h"

#include <utility>

namespace DialogHelp {

DialogHelpHandler& handler()
{
    static DialogHelpHandler installed;
    return installed;
}

} // namespace DialogHelp

void openDialogHelp(int context)
{
    if (DialogHelp::handler())
        DialogHelp::handler()(kContextHelpCommand, context);
}

void setDialogHelpHandler(DialogHelpHandler handler)
{
    DialogHelp::handler() = std::move(handler);
}
