#include "ZKCommon/Formula/RubyFormula.h"

#include "ZKCommon/Formula/RubyEnvironment.h"

#include <stdexcept>

double RubyFormula::evaluate(NVPublisher const* owner, const std::vector<NVPublisher const*>& selection) const
{
    RubyEnvironment environment;
    environment.setOwnerPubFunc([owner] { return owner; }).setSelected(selection);
    const std::any result = environment.runString(text);
    if (const double* number = std::any_cast<double>(&result))
        return *number;
    if (const int* number = std::any_cast<int>(&result))
        return *number;
    throw std::domain_error("Result of Ruby formula was not a number.");
}
