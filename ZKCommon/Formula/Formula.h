#pragma once
// A formula: a text that computes a number from the named values of a model object and of the selection.

#include <string>
#include <vector>

class NVPublisher;

class Formula
{
public:
    explicit Formula(const std::string& text) : text(text) {}
    virtual ~Formula() = default;

    // The formula's value for `owner` (may be null) and the selected objects.
    virtual double evaluate(NVPublisher const* owner, const std::vector<NVPublisher const*>& selection) const = 0;

    const std::string& getText() const { return text; }

protected:
    std::string text;
};
