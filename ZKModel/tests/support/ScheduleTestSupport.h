#pragma once
// A schedulable plan object for tests of schedule cells and of the materials-list texts: it keeps its own
// components (a materialListComponentObj), hands out a main record of its category while it has one (and
// counts how often it was asked), has fixed measure texts, its own schedule number and a label that shows
// that number.

#include <optional>
#include <string>

#include "ZKModel/Material/materialListComponentObj.h"
#include "ZKModel/MaterialsList/matRecord.h"
#include "ZKModel/Schedule/scheduleInfo.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace schedule_test_support {

class ScheduledObject : public model_test_support::TestObject, public materialListComponentObj
{
public:
    lobject* makeCopy() const override { return new ScheduledObject(*this); }

    short getMatCategory() const override { return category; }
    bool getMainMatRecord(matRecord& record) override
    {
        ++mainRecordRequests;
        if (!mainRecord)
            return false;
        record = *mainRecord;
        return true;
    }

    std::string getMatSizeWidthString() const override { return "36"; }
    std::string getMatSizeDepthString() const override { return "24"; }
    std::string getMatSizeHeightString() const override { return "80"; }

    bool hasScheduleInfo() const override { return true; }
    scheduleInfo& getScheduleInfo() override { return info; }
    std::string getLabelText() const override
    {
        return info.hasScheduleNo() ? "D" + std::to_string(info.getScheduleNo()) : "door";
    }

    short category = 14;
    std::optional<matRecord> mainRecord;
    int mainRecordRequests = 0;
    scheduleInfo info;
};

// A main record with every text the columns show set to a text of its own.
inline matRecord describedRecord()
{
    matRecord record;
    record.typeStyle = "Door - slab";
    record.code = "DR-30";
    record.comment = "keep dry";
    record.setMatRecordManufacturerName("Maker");
    record.setSize("30x80");
    record.setSubCategory("Hardware");
    return record;
}

} // namespace schedule_test_support
