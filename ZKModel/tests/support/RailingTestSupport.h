#pragma once
// Railings for tests: an object factory that makes moldings (and a record of another class), and a railing
// owner that answers its owner operations from fields the test sets.

#include <cstdint>

#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Molding/moldingObject.h"
#include "ZKModel/Railings/RailingObject.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"

namespace railing_test_support {

// Installed for its lifetime: type 93 makes a molding, type 601 a record that is no molding.
class MoldingFactory : public stream_test_support::StrictTestFactory
{
public:
    MoldingFactory() { setFactory(this); }
    ~MoldingFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        switch (type) {
        case moldingObject::kTypeCode:
            return new moldingObject;
        case container_test_support::OtherRecord::kType:
            return new container_test_support::OtherRecord;
        default:
            return nullptr;
        }
    }
};

// A railing whose owner has no plan, no faces and the default railing the test gives it.
class TestRailing : public RailingObject
{
public:
    FaceObject* getFaceObject() override { return nullptr; }
    long getOwnerNumber() const override { return 7; }
    RailingObject* getDefaultRailingObject() const override { return defaults; }
    basePlan* getPlan() const override { return nullptr; }
    bool isExterior() const override { return false; }

    RailingObject* defaults = nullptr;
};

} // namespace railing_test_support
