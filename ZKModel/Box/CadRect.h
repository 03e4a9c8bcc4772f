#pragma once
// CadRect: the CAD box a user draws with the box tool, a box with no data of its own. An insulation box
// draws the batt insulation symbol, except while it is being moved, when it draws as an ordinary box.
//
// Stream form (type 33): exactly the box body.

#include <cstdint>

#include "ZKModel/Box/BoxInterface.h"

class CadRect : public BoxInterface
{
public:
    static constexpr std::int16_t kTypeCode = 33;
    // "CAD Box": the name and help topic.
    static constexpr short kNameIndex = 6033;

    CadRect() = default;
    CadRect(const CadRect& source) = default;
    CadRect& operator=(const CadRect& source) = default;
    ~CadRect() override;

    std::int16_t which() const override { return kTypeCode; }
    lobject* makeCopy() const override;
    int getObjectHelpIndex() const override { return kNameIndex; }
    short getObjectNameIndex() const override { return kNameIndex; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    void draw(drawingContext& dc) override;
};
