#include "source/ObjectTypeTable.h"

#include <stdexcept>

ObjectTypeTable& ObjectTypeTable::program()
{
    static ObjectTypeTable table = [] {
        ObjectTypeTable rows;
        addProgramTypeRows(rows);
        return rows;
    }();
    return table;
}

void ObjectTypeTable::add(std::int16_t code, Row row)
{
    if (code < kFirstCode || code > kLastCode)
        throw std::out_of_range("ObjectTypeTable::add: type code outside the table");
    mRows[code] = std::move(row);
}

const ObjectTypeTable::Row* ObjectTypeTable::find(std::int16_t code) const
{
    auto const found = mRows.find(code);
    return found == mRows.end() ? nullptr : &found->second;
}

std::optional<ObjectTypeTable::Row> ObjectTypeTable::exchange(std::int16_t code, std::optional<Row> row)
{
    std::optional<Row> previous;
    if (const Row* held = find(code))
        previous = *held;
    if (row)
        add(code, std::move(*row));
    else
        mRows.erase(code);
    return previous;
}

ScopedTypeRow::ScopedTypeRow(std::int16_t code, ObjectTypeTable::Row row)
    : mCode(code), mPrevious(ObjectTypeTable::program().exchange(code, std::move(row)))
{
}

ScopedTypeRow::~ScopedTypeRow()
{
    ObjectTypeTable::program().exchange(mCode, std::move(mPrevious));
}
