#pragma once
// IDRemapable: everything that holds object identifiers and must follow a copy. While a document copies
// objects with remapping, such holders register with its registry; afterwards the registry asks each one to
// replace the identifiers it holds by those of the copies (remapIDs).

class IDRemapable
{
public:
    IDRemapable() = default;
    IDRemapable(const IDRemapable&) = default;
    IDRemapable& operator=(const IDRemapable&) = default;
    virtual ~IDRemapable() = default;

    virtual void remapIDs() = 0;
};
