#pragma once
// A program document whose defaults keep one current text style, for code that makes text boxes through
// textObj::makeTextObj.

#include <memory>

#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Text/SimpleTextDefaults.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"

namespace text_style_test_support {

// Defaults that hold one text style of the given character size.
class OneTextStyle : public DefaultsOwner
{
public:
    OneTextStyle(managedDocument& document, double charSize) : DefaultsOwner(document), mCharSize(charSize) {}

protected:
    void createDefaultObject(DefaultObjectType) override {}
    void createSaveableDefaultObject(SaveableDefaultObjectType kind) override
    {
        if (kind != SaveableDefaultObjectType::Text)
            return;
        auto style = std::make_unique<SimpleTextDefaults>();
        style->getTextObj().setCharSize(mCharSize);
        addSaveableDefaultObject(kind, std::move(style), true);
    }

private:
    double mCharSize;
};

// The document, its plan information and its text style (size 5).
struct StyledDocument
{
    StyledDocument() { info.defaults = &defaults; }

    material_test_support::FakePlanInfoResolver resolver;
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document{&info};
    OneTextStyle defaults{document, 5.0};
};

} // namespace text_style_test_support
