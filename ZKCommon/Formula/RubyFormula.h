#pragma once
// A formula written as a Ruby expression over "owner" and "selected" (the named values of model objects).

#include "ZKCommon/Formula/Formula.h"

class RubyFormula : public Formula
{
public:
    explicit RubyFormula(const std::string& text) : Formula(text) {}

    // Runs the text in a fresh environment (safe level of preference 257). An Integer or Float result is the
    // value; any other result throws std::domain_error "Result of Ruby formula was not a number."; a Ruby
    // error throws the environment's std::domain_error.
    double evaluate(NVPublisher const* owner, const std::vector<NVPublisher const*>& selection) const override;
};
