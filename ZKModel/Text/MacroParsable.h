#pragma once
// MacroParsable: the mix-in of the objects whose texts carry macros (names between percent signs) that stand
// for named values: labels and text boxes. It tells the macro resolver whose named values the macros of the
// object name first: the object's owner (a room label: its room), none by default.

#include <string>
#include <unordered_map>

class AssociatedData;
class NVPublisher;
class UserDefMacro;

class MacroParsable
{
public:
    virtual ~MacroParsable() = default;

    // The publisher that the object's macros are resolved against first; null when there is none.
    const NVPublisher* findOwnerNVPublisher() const { return findOwnerNVPublisherImpl(); }
    // The publisher of the object at the other end of an arrow attached to this object (the tail's object
    // when the head is attached here, else the head's); null for an object outside a document or without
    // such an arrow.
    const NVPublisher* findReferencedNVPublisher() const;
    // Carries the user-defined macros that the object's texts use from the source's macros into the
    // destination's: a macro the destination lacks or defines alike is added; for one it defines differently
    // the destination is asked (once for the whole copy when it answers for all) whether to replace it.
    void copyAssociatedDataImpl(const AssociatedData& source, AssociatedData& destination) const;
    // Enters in `macros` every user-defined macro of `data` that the object's texts use (the texts resolved
    // against `data`'s macros, the results dropped). Asked by associated data that keeps macros for the objects
    // it holds (a library element); an object without texts adds none.
    virtual void accumulateUserDefMacros(const AssociatedData& data,
                                         std::unordered_map<std::string, UserDefMacro>& macros) const;

protected:
    MacroParsable() = default;
    MacroParsable(const MacroParsable&) = default;
    MacroParsable& operator=(const MacroParsable&) = default;

private:
    virtual const NVPublisher* findOwnerNVPublisherImpl() const { return nullptr; }
};
