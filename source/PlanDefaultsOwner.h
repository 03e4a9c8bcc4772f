#pragma once
// PlanDefaultsOwner: the default objects of a plan. It makes the defaults of the kinds whose object classes
// the program has (the cabinet information, the automatic dimensions and the four default rooms) and the
// first sets of the saveable kinds it has (dimensions and annotation sets); a kind without its class stays
// empty.

#include "ZKModel/Defaults/DefaultsOwner.h"

class PlanDefaultsOwner : public DefaultsOwner
{
public:
    explicit PlanDefaultsOwner(managedDocument& document) : DefaultsOwner(document), mDocument(document) {}

protected:
    void createDefaultObject(DefaultObjectType kind) override;
    void createSaveableDefaultObject(SaveableDefaultObjectType kind) override;

private:
    managedDocument& mDocument;
};
