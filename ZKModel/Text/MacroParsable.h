#pragma once
// MacroParsable: the mix-in of the objects whose texts carry macros (names between percent signs) that stand
// for named values: labels and text boxes. It tells the macro resolver whose named values the macros of the
// object name first: the object's owner (a room label: its room), none by default.

class NVPublisher;

class MacroParsable
{
public:
    virtual ~MacroParsable() = default;

    // The publisher that the object's macros are resolved against first; null when there is none.
    const NVPublisher* findOwnerNVPublisher() const { return findOwnerNVPublisherImpl(); }

protected:
    MacroParsable() = default;
    MacroParsable(const MacroParsable&) = default;
    MacroParsable& operator=(const MacroParsable&) = default;

private:
    virtual const NVPublisher* findOwnerNVPublisherImpl() const { return nullptr; }
};
