#pragma once
// json_writer: turns a tree of objects, arrays and scalars into an indented JSON text.
//
// Layout: an object is "{", a line feed, one line per member indented by four spaces per level, and the
// closing brace at the parent's indentation; every member line but the last ends in ", " before its line
// feed. Arrays look the same with brackets and without names. Nothing follows the root's closing brace.
// Numbers are written in fixed-point notation with 6 digits after the point, booleans as true and false.
//
// Strings (values and member names) are written exactly as given, between quotation marks: the writer adds
// no escapes. A caller whose text may hold quotation marks, reverse solidi or control characters must escape
// it before handing it over (TextMacroManager does), or the text will not read back.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace json_writer {

class Object;
class Array;

// Owns a nested object or array inside a value, so that trees nest to any depth; copies are deep.
template <typename T>
class Nested
{
public:
    explicit Nested(T value) : mValue(std::make_unique<T>(std::move(value))) {}
    Nested(const Nested& other) : mValue(std::make_unique<T>(*other.mValue)) {}
    Nested(Nested&&) noexcept = default;
    Nested& operator=(const Nested& other)
    {
        mValue = std::make_unique<T>(*other.mValue);
        return *this;
    }
    Nested& operator=(Nested&&) noexcept = default;
    ~Nested() = default;

    const T& get() const { return *mValue; }

private:
    std::unique_ptr<T> mValue;
};

// One value: a boolean, a 32-bit integer, a number, a string, an object or an array (in this order).
class Value
{
public:
    using Data = std::variant<bool, std::int32_t, double, std::string, Nested<Object>, Nested<Array>>;

    Value(bool value);
    Value(std::int32_t value);
    Value(double value);
    Value(std::string value);
    Value(const char* value);
    Value(Object value);
    Value(Array value);

    const Data& data() const { return mData; }

private:
    Data mData;
};

// Members in the order appended; a name may repeat.
class Object
{
public:
    using Member = std::pair<std::string, Value>;

    void append(std::string name, Value value);
    const std::vector<Member>& members() const { return mMembers; }

private:
    std::vector<Member> mMembers;
};

class Array
{
public:
    void append(Value value);
    const std::vector<Value>& values() const { return mValues; }

private:
    std::vector<Value> mValues;
};

// Writes values at its indentation level (0 for a root) to a stream shared with the caller. The stream's
// formatting flags are the caller's: write_file and write_string set them up.
class Writer
{
public:
    explicit Writer(std::shared_ptr<std::ostream> stream, unsigned level = 0);

    void operator()(bool value) { *mStream << value; }
    void operator()(std::int32_t value) { *mStream << value; }
    void operator()(double value) { *mStream << value; }
    void operator()(const std::string& value);
    void operator()(const Object& object);
    void operator()(const Array& array);
    void operator()(const Value& value);

private:
    template <typename Items, typename WriteItem>
    void writeBlock(char open, char close, const Items& items, WriteItem writeItem);
    void writeIndentation();

    std::shared_ptr<std::ostream> mStream;
    unsigned mLevel;
};

// Writes root to a new file at path (replacing one there). A file that cannot be opened or written throws
// std::ios_base::failure.
void write_file(const std::string& path, const Object& root);
// Writes root to the caller's stream, after making its failures throw and setting the number and boolean
// formats described above.
void write_file(std::shared_ptr<std::ostream> stream, const Object& root);
// The same text in memory.
std::string write_string(const Object& root);

} // namespace json_writer
