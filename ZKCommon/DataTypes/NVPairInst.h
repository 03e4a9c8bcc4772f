#pragma once
// NVPairInst: the handle of one named value of one publisher. It is a cheap value that stays valid as long as
// the publisher lives; every operation looks the pair up in the publisher's table by name.
//
// Operations that need the pair throw std::domain_error when the publisher has no pair of that name:
// "A name-value pair named '<name>' doesn't exist for this NVPublisher."

#include "ZKCommon/DataTypes/NVPublisher.h"

#include <any>
#include <string>

class NVPairInst
{
public:
    NVPairInst(const std::string& name, NVPublisher& publisher);

    const std::string& getName() const { return mName; }
    // The pair's getter applied to the publisher.
    std::any getValue() const;
    // The pair's setter applied to the publisher and value. A read-only pair throws std::domain_error
    // "Can't obtain setter for '<name>'. This value is not writable." and changes nothing.
    void setValue(const std::any& value);
    bool isSettable() const;
    // double, long, int and short in the default stream format (six significant digits for double),
    // std::string unchanged, bool as "True" or "False"; any other type gives the empty string.
    std::string getValueAsString() const;

    // The two values have the same type (an empty value counts as void).
    static bool isValueSameType(const NVPairInst& first, const NVPairInst& second);
    // False when the types differ; otherwise the first handle's equality test on the two values.
    static bool isValueEqual(const NVPairInst& first, const NVPairInst& second);

private:
    const NVPair& get_NVPair() const;

    // Held by value, so that a handle made from a temporary name stays sound.
    std::string mName;
    NVPublisher& mPublisher;
};
