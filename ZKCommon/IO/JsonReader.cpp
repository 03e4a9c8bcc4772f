// The JSON reader: a Boost.Spirit (Qi) grammar whose actions build the value tree on a stack.
// This is the only file that includes Spirit; keep it that way, the grammar is slow to compile.
#include "ZKCommon/IO/JsonReader.h"

#include <boost/range/iterator_range.hpp>
#include <boost/spirit/include/qi.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace json {
namespace json_reader_detail {

struct ObjectMarker
{
};

struct ArrayMarker
{
};

struct Member
{
    std::string name;
    ValuePtr value;
};

using StackEntry = std::variant<ObjectMarker, ArrayMarker, Member, ValuePtr>;

// The stack on which the grammar's actions build the tree: an opening brace or bracket pushes a marker,
// each finished scalar or string pushes its value, a member's name and value become one member entry, and a
// closing brace or bracket replaces everything down to its marker by the finished object or array.
// Every operation that finds the stack in an unexpected shape answers false, which fails the parse.
class TreeBuilder
{
public:
    bool open(StackEntry marker)
    {
        if (mDepth == maxNestingDepth) {
            mTooDeep = true;
            return false;
        }
        ++mDepth;
        mStack.push_back(std::move(marker));
        return true;
    }

    // Members are inserted from the last one in the text to the first: a multimap puts an equal name after
    // those already there, so the occurrences of a name end up in the reverse of their text order.
    bool closeObject()
    {
        Object object;
        while (!mStack.empty()) {
            StackEntry entry = popEntry();
            if (std::holds_alternative<ObjectMarker>(entry))
                return finishContainer(std::move(object));
            Member* member = std::get_if<Member>(&entry);
            if (!member)
                return false;
            object.emplace(std::move(member->name), std::move(member->value));
        }
        return false;
    }

    bool closeArray()
    {
        Array array;
        while (!mStack.empty()) {
            StackEntry entry = popEntry();
            if (std::holds_alternative<ArrayMarker>(entry))
                return finishContainer(std::move(array));
            ValuePtr* value = std::get_if<ValuePtr>(&entry);
            if (!value)
                return false;
            array.push_front(std::move(*value));
        }
        return false;
    }

    bool finishMember()
    {
        if (mStack.size() < 2)
            return false;
        ValuePtr* value = std::get_if<ValuePtr>(&mStack.back());
        ValuePtr* name = std::get_if<ValuePtr>(&mStack[mStack.size() - 2]);
        const std::string* nameText = name ? std::any_cast<std::string>(name->get()) : nullptr;
        if (!value || !nameText)
            return false;
        Member member{*nameText, std::move(*value)};
        mStack.pop_back();
        mStack.back() = std::move(member);
        return true;
    }

    void push(std::any value) { mStack.emplace_back(std::make_shared<std::any>(std::move(value))); }

    // A number with a point or an exponent, converted independently of the C locale. A number too large for
    // a double does not parse; one too small reads as the nearest double.
    bool pushDouble(const char* begin, const char* end)
    {
        if (begin != end && *begin == '+')
            ++begin;
        double number = 0.0;
        auto [stop, error] = std::from_chars(begin, end, number);
        if (error == std::errc::result_out_of_range && stop == end && isUnderflow(begin, end))
            error = nearestToTiny(begin, end, number);
        if (error != std::errc() || stop != end)
            return false;
        push(number);
        return true;
    }

    // A number that is too large or too small for a double: too small when its exponent is negative.
    static bool isUnderflow(const char* begin, const char* end)
    {
        const char* exponent = std::find_if(begin, end, [](char c) { return c == 'e' || c == 'E'; });
        return exponent != end && exponent + 1 != end && exponent[1] == '-';
    }

    // The double nearest to a number too small for one: a subnormal, or zero with the number's sign.
    static std::errc nearestToTiny(const char* begin, const char* end, double& number)
    {
        long double wide = 0.0L;
        if (std::from_chars(begin, end, wide).ec == std::errc())
            number = static_cast<double>(wide);
        else
            number = *begin == '-' ? -0.0 : 0.0;
        return std::errc();
    }

    void beginString() { mText.clear(); }
    void appendByte(char byte) { mText.push_back(byte); }

    // The UTF-8 form of one \u escape.
    void appendCode(unsigned code)
    {
        if (code < 0x80) {
            appendByte(static_cast<char>(code));
        } else if (code < 0x800) {
            appendByte(static_cast<char>(0xC0 | (code >> 6)));
            appendByte(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            appendByte(static_cast<char>(0xE0 | (code >> 12)));
            appendByte(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            appendByte(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    void finishString() { push(std::move(mText)); }

    // The single value left after a complete parse, else an empty value.
    ValuePtr result() const
    {
        const ValuePtr* value = mStack.size() == 1 ? std::get_if<ValuePtr>(&mStack.front()) : nullptr;
        return value ? *value : std::make_shared<std::any>();
    }

    bool wasTooDeep() const { return mTooDeep; }

private:
    StackEntry popEntry()
    {
        StackEntry entry = std::move(mStack.back());
        mStack.pop_back();
        return entry;
    }

    // The finished object or array takes the place of its marker.
    template <typename Container>
    bool finishContainer(Container container)
    {
        --mDepth;
        push(std::move(container));
        return true;
    }

    std::vector<StackEntry> mStack;
    std::size_t mDepth = 0;
    bool mTooDeep = false;
    std::string mText;
};

namespace qi = boost::spirit::qi;

template <typename Char>
using Skipper = qi::rule<const Char*>;

} // namespace json_reader_detail

// The JSON grammar; its start rule is the object rule, so only a text whose top level is an object parses.
// Value alternatives are tried in the order string, number, object, array, true, false, null.
template <typename Char>
class grammar : public json_reader_detail::qi::grammar<const Char*, json_reader_detail::Skipper<Char>>
{
public:
    explicit grammar(json_reader_detail::TreeBuilder& builder) : grammar::base_type(mObject)
    {
        namespace qi = json_reader_detail::qi;
        using json_reader_detail::ArrayMarker;
        using json_reader_detail::ObjectMarker;
        using Range = boost::iterator_range<const Char*>;
        auto& b = builder;

        // Actions: passIf fails the parse when the builder refuses; the others cannot fail.
        const auto passIf = [](auto test) { return [test](auto&&, auto&&, bool& pass) { pass = test(); }; };
        const auto push = [&b](auto value) { return [&b, value] { b.push(value); }; };
        const auto appendChar = [&b](char byte) { b.appendByte(byte); };
        const auto appendEscaped = [&b](char byte) { return [&b, byte] { b.appendByte(byte); }; };

        mDigits = +qi::char_('0', '9');
        mSign = qi::lit('+') | qi::lit('-');
        mExponent = (qi::lit('e') | qi::lit('E')) >> -mSign >> mDigits;
        mReal = qi::raw[-mSign >> ((((mDigits >> '.' >> -mDigits) | ('.' >> mDigits)) >> -mExponent) |
                                   (mDigits >> mExponent))]
            [([&b](const Range& text, auto&&, bool& pass) { pass = b.pushDouble(text.begin(), text.end()); })];
        mInteger = qi::int_parser<std::int32_t>()[([&b](std::int32_t value) { b.push(value); })];
        mNumber = mReal | mInteger;

        mEscape = qi::char_("\"\\/")[appendChar] | qi::lit('b')[appendEscaped('\b')] |
                  qi::lit('f')[appendEscaped('\f')] | qi::lit('n')[appendEscaped('\n')] |
                  qi::lit('r')[appendEscaped('\r')] | qi::lit('t')[appendEscaped('\t')] |
                  (qi::lit('u') >> qi::uint_parser<unsigned, 16, 4, 4>()[([&b](unsigned code) { b.appendCode(code); })]);

        // After the first token of a string, member, object, array or escape the rest is expected: a mismatch
        // there throws qi::expectation_failure, which tells where the text went wrong.
        mString = qi::lit('"')[([&b] { b.beginString(); })] >>
                      *((qi::lit('\\') > mEscape) | (qi::char_ - qi::lit('"') - qi::lit('\\'))[appendChar]) >
                  qi::lit('"')[([&b] { b.finishString(); })];
        mMember = mString > ':' > (mValue >> qi::eps[passIf([&b] { return b.finishMember(); })]);
        mObject = qi::lit('{')[passIf([&b] { return b.open(ObjectMarker{}); })] >>
                      -(mMember >> *(qi::lit(',') > mMember)) >
                  qi::lit('}')[passIf([&b] { return b.closeObject(); })];
        mArray = qi::lit('[')[passIf([&b] { return b.open(ArrayMarker{}); })] >>
                     -(mValue >> *(qi::lit(',') > mValue)) >
                 qi::lit(']')[passIf([&b] { return b.closeArray(); })];
        mValue = mString | mNumber | mObject | mArray | qi::lit("true")[push(true)] |
                 qi::lit("false")[push(false)] | qi::lit("null")[push(std::any())];
    }

private:
    using Iterator = const Char*;
    json_reader_detail::qi::rule<Iterator, json_reader_detail::Skipper<Char>> mValue, mObject, mMember, mArray;
    json_reader_detail::qi::rule<Iterator> mString, mEscape, mNumber, mReal, mInteger, mExponent, mSign, mDigits;
};

namespace json_reader_detail {

// The first byte at or after position that is not white space (the parser reports positions before the
// white space that it skips).
const char* skipWhiteSpace(const std::string& text, const char* position)
{
    const std::size_t found = text.find_first_not_of(" \t\n\v\f\r", static_cast<std::size_t>(position - text.data()));
    return text.data() + (found == std::string::npos ? text.size() : found);
}

// "<reason> at line L, column C" for the first byte from position on that is not white space (lines and
// columns counted from 1, in bytes).
std::string problemAt(const std::string& reason, const std::string& text, const char* position)
{
    const std::string before(text.data(), skipWhiteSpace(text, position));
    const std::size_t lastLineFeed = before.rfind('\n');
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t column = lastLineFeed == std::string::npos ? before.size() + 1 : before.size() - lastLineFeed;
    return reason + " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace json_reader_detail

ValuePtr parse(const std::string& text, std::string* whyNotValid)
{
    namespace qi = json_reader_detail::qi;
    using json_reader_detail::problemAt;
    json_reader_detail::TreeBuilder builder;
    const grammar<char> jsonGrammar(builder);
    const json_reader_detail::Skipper<char> whiteSpace = qi::char_(" \t\n\v\f\r");

    std::string problem;
    const char* position = text.data();
    const char* const end = position + text.size();
    try {
        if (!qi::phrase_parse(position, end, jsonGrammar, whiteSpace))
            problem = problemAt("not a JSON object", text, text.data());
        else if (position != end)
            problem = problemAt("text after the end of the JSON object", text, position);
    } catch (const qi::expectation_failure<const char*>& failure) {
        problem = problemAt(builder.wasTooDeep() ? "JSON objects and arrays nested deeper than " +
                                                       std::to_string(maxNestingDepth) + " levels"
                                                 : "not valid JSON",
                            text, failure.first);
    }
    if (whyNotValid)
        *whyNotValid = problem;
    return problem.empty() ? builder.result() : std::make_shared<std::any>();
}

} // namespace json
