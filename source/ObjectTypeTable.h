#pragma once
// ObjectTypeTable: the program's table of persistent classes by type code. Each row makes a new, empty object
// of one class (the document being read passed on where the class takes it), ready to read itself from its
// record; a row may instead make no object at all (code 130). Rows that need the document are marked: the
// factory refuses them without one.
//
// The program's rows are listed in ObjectTypeRows.cpp, one line a class; a class adds its row there when it
// is written. Tests put a row of their own in place for a while with ScopedTypeRow.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class Document;
class Streamable;

class ObjectTypeTable
{
public:
    // The lowest and highest code a row can have.
    static constexpr std::int16_t kFirstCode = 4;
    static constexpr std::int16_t kLastCode = 317;

    // A new object (owned by the caller); an empty maker stands for a code that makes no object.
    using Maker = std::function<Streamable*(Document*)>;
    struct Row
    {
        Maker make;
        bool needsDocument = false;
    };

    // The program's table, filled with its rows on first use.
    static ObjectTypeTable& program();

    // Adds or replaces the row of a code; a code outside kFirstCode..kLastCode is refused (std::out_of_range).
    void add(std::int16_t code, Row row);
    // Null when the code has no row.
    const Row* find(std::int16_t code) const;
    // Puts the row (or no row) at the code and answers what was there.
    std::optional<Row> exchange(std::int16_t code, std::optional<Row> row);

private:
    std::map<std::int16_t, Row> mRows;
};

// Fills the table with the program's rows (ObjectTypeRows.cpp).
void addProgramTypeRows(ObjectTypeTable& table);

// Puts a row in place in the program's table for its own life, then puts back what was there.
class ScopedTypeRow
{
public:
    ScopedTypeRow(std::int16_t code, ObjectTypeTable::Row row);
    ~ScopedTypeRow();
    ScopedTypeRow(const ScopedTypeRow&) = delete;
    ScopedTypeRow& operator=(const ScopedTypeRow&) = delete;

private:
    std::int16_t mCode;
    std::optional<ObjectTypeTable::Row> mPrevious;
};
