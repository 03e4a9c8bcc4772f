#pragma once
// CalloutDefaults: a named set of callout settings kept by the document's defaults owner (saveable kind 3). It
// holds one complete callout, built with no document, whose settings new callouts copy (callouts made for a
// document take their fixed diameter from the current set). The held callout is never placed in a plan and is
// kept out of every document's identifier registry: it is released before each write and after each read.
//
// Stream form (type code 135): the saveable part (name, current flag, identifier), then the held callout's
// own record (Callout.h) without a type code.

#include <cstdint>

#include "ZKModel/Defaults/DefaultObject.h"
#include "ZKModel/Defaults/SaveableDefaultObject.h"
#include "ZKModel/Interfaces/CopyAssociatedDataInterface.h"
#include "ZKModel/Text/Callout.h"

class __attribute__((visibility("default"))) CalloutDefaults : public DefaultObject,
                                                               public SaveableDefaultObject,
                                                               public CopyAssociatedDataInterface
{
public:
    static constexpr std::int16_t kTypeCode = 135;

    // Named "Default", with a callout of no document (radius 2 inches, no hats).
    CalloutDefaults();
    explicit CalloutDefaults(const Callout& callout);
    ~CalloutDefaults() override;

    Callout& getCalloutObj() { return callout; }
    const Callout& getCalloutObj() const { return callout; }

    // The held callout's rule: text size and fixed diameter of the document's kind.
    void adjustDefaultsForDocType(Document& document) override;
    // Carries the held callout's layer into the target.
    void copyAssociatedData(const AssociatedData& source, AssociatedData& target) override;

    std::int16_t which() const override { return kTypeCode; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    CalloutDefaults(const CalloutDefaults& source);
    CalloutDefaults& operator=(const CalloutDefaults&) = delete;
    SaveableDefaultObject* do_clone() const override;

    Callout callout{nullptr};
};
