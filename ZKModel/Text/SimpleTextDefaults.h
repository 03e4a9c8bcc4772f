#pragma once
// SimpleTextDefaults: the saveable set of kind 7, a named text style that holds one whole text box as the
// template new text boxes copy (textObj::makeTextObj). The template never keeps an object identity.
//
// Stream form (type code 133): the saveable part (name, current flag, identifier), then the template's
// record exactly as textObj::write writes it (no type header of its own).

#include <cstdint>

#include "ZKModel/Defaults/DefaultObject.h"
#include "ZKModel/Defaults/SaveableDefaultObject.h"
#include "ZKModel/Interfaces/CopyAssociatedDataInterface.h"
#include "ZKModel/Text/textObj.h"

class SimpleTextDefaults : public DefaultObject,
                           public SaveableDefaultObject,
                           public virtual CopyAssociatedDataInterface
{
public:
    static constexpr std::int16_t kTypeCode = 133;

    // A template text box made without a document.
    SimpleTextDefaults();
    explicit SimpleTextDefaults(const textObj& text);
    SimpleTextDefaults(const SimpleTextDefaults& source);
    ~SimpleTextDefaults() override;

    textObj& getTextObj() { return mText; }
    const textObj& getTextObj() const { return mText; }

    // The template's layers and other resources move to the target.
    void copyAssociatedData(const AssociatedData& source, AssociatedData& target) override;

    std::int16_t which() const override { return kTypeCode; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    SaveableDefaultObject* do_clone() const override;

    textObj mText;
};
