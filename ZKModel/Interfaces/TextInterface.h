#pragma once
// TextInterface: an object that may show text (text objects, callouts, markers, elevation points), which the
// spelling checker visits.

class coreWindow;
class spellCheckInfo;

class TextInterface
{
public:
    TextInterface() = default;
    TextInterface(const TextInterface&) = default;
    TextInterface& operator=(const TextInterface&) = default;
    virtual ~TextInterface();

    // Whether the object shows text of its own; false.
    virtual bool hasText() const;
    // Checks the spelling of the object's text; false: nothing checked.
    virtual bool checkSpelling(coreWindow& window, spellCheckInfo& info);
};
