#pragma once
// Named: an object with a display name, the string-table text of its kind.

#include <string>

class Named
{
public:
    Named() = default;
    Named(const Named&) = default;
    Named& operator=(const Named&) = default;
    virtual ~Named();

    // The string-table number of the kind's name.
    virtual short getObjectNameIndex() const = 0;
    // The text of getObjectNameIndex() in the program's string table.
    virtual std::string getObjectName() const;
};
