#include "ZKCommon/IO/JsonWriter.h"

#include <fstream>
#include <ios>
#include <iterator>
#include <locale>
#include <sstream>

namespace json_writer {

Value::Value(bool value) : mData(value) {}

Value::Value(std::int32_t value) : mData(value) {}

Value::Value(double value) : mData(value) {}

Value::Value(std::string value) : mData(std::move(value)) {}

Value::Value(const char* value) : mData(std::string(value)) {}

Value::Value(Object value) : mData(Nested<Object>(std::move(value))) {}

Value::Value(Array value) : mData(Nested<Array>(std::move(value))) {}

void Object::append(std::string name, Value value)
{
    mMembers.emplace_back(std::move(name), std::move(value));
}

void Array::append(Value value)
{
    mValues.push_back(std::move(value));
}

Writer::Writer(std::shared_ptr<std::ostream> stream, unsigned level) : mStream(std::move(stream)), mLevel(level) {}

void Writer::operator()(const std::string& value)
{
    *mStream << '"' << value << '"';
}

void Writer::operator()(const Object& object)
{
    writeBlock('{', '}', object.members(), [this](const Object::Member& member) {
        (*this)(member.first);
        *mStream << ": ";
        (*this)(member.second);
    });
}

void Writer::operator()(const Array& array)
{
    writeBlock('[', ']', array.values(), [this](const Value& value) { (*this)(value); });
}

void Writer::operator()(const Value& value)
{
    std::visit(
        [this](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, Nested<Object>> || std::is_same_v<Held, Nested<Array>>)
                (*this)(held.get());
            else
                (*this)(held);
        },
        value.data());
}

template <typename Items, typename WriteItem>
void Writer::writeBlock(char open, char close, const Items& items, WriteItem writeItem)
{
    *mStream << open << '\n';
    ++mLevel;
    for (auto item = items.begin(); item != items.end(); ++item) {
        writeIndentation();
        writeItem(*item);
        if (std::next(item) != items.end())
            *mStream << ", ";
        *mStream << '\n';
    }
    --mLevel;
    writeIndentation();
    *mStream << close;
}

void Writer::writeIndentation()
{
    *mStream << std::string(4 * static_cast<std::size_t>(mLevel), ' ');
}

void write_file(const std::string& path, const Object& root)
{
    auto file = std::make_shared<std::ofstream>();
    file->exceptions(std::ios_base::failbit | std::ios_base::badbit);
    file->open(path, std::ios_base::out | std::ios_base::trunc);
    write_file(file, root);
    file->close();
}

void write_file(std::shared_ptr<std::ostream> stream, const Object& root)
{
    stream->exceptions(std::ios_base::failbit | std::ios_base::badbit);
    // Numbers always use a '.' separator, whatever locale the program runs in: JSON allows no other.
    stream->imbue(std::locale::classic());
    *stream << std::boolalpha << std::fixed << std::showpoint;
    Writer writer(stream);
    writer(root);
    stream->flush();
}

std::string write_string(const Object& root)
{
    auto text = std::make_shared<std::ostringstream>();
    write_file(text, root);
    return text->str();
}

} // namespace json_writer
