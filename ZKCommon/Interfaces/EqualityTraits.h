#pragma once
// Value equality through a base pointer.
//
// polymorphic_equality_comparable is the shared (virtual) base through which two objects of any kinds are
// compared; equality_comparable<T> fills it in for a kind T that has operator==(T const&, T const&): objects
// are equal only when both are of exactly the same dynamic type and compare equal as T. A class that derives
// from several equality_comparable<...> bases overrides `equal` itself.

#include <typeinfo>

namespace traits {

class polymorphic_equality_comparable
{
public:
    virtual ~polymorphic_equality_comparable();
    virtual bool equal(const polymorphic_equality_comparable& other) const = 0;
};

template <class T>
class equality_comparable : public virtual polymorphic_equality_comparable
{
public:
    bool equal(const polymorphic_equality_comparable& other) const override
    {
        if (typeid(*this) != typeid(other))
            return false;
        auto const* self = dynamic_cast<const T*>(this);
        auto const* that = dynamic_cast<const T*>(&other);
        return self != nullptr && that != nullptr && *self == *that;
    }
};

} // namespace traits
