#include "ZKCommon/Numeric/NaturalOrder.h"

#include <algorithm>
#include <locale>
#include <regex>
#include <utility>

namespace natural_order_detail {

using Tokens = std::vector<std::string>;

// Maximal runs of decimal digits and maximal runs of other characters.
const std::regex& tokenExpression()
{
    static const std::regex expression(R"((\d+)|([^\d]+))");
    return expression;
}

Tokens tokenize(const std::string& text, const std::regex& expression)
{
    Tokens tokens;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), expression); match != std::sregex_iterator();
         ++match)
        tokens.push_back(match->str());
    return tokens;
}

bool isDigitRun(const std::string& token)
{
    return !token.empty() && token.front() >= '0' && token.front() <= '9';
}

std::string lowered(std::string token)
{
    std::locale const global;
    for (char& c : token)
        c = std::tolower(c, global);
    return token;
}

void padDigitRuns(std::string& a, std::string& b)
{
    if (!isDigitRun(a) || !isDigitRun(b))
        return;
    std::size_t const width = std::max(a.size(), b.size());
    a.insert(0, width - a.size(), '0');
    b.insert(0, width - b.size(), '0');
}

// Lexicographic by signed characters, a proper prefix first.
bool signedLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<signed char>(x) < static_cast<signed char>(y);
    });
}

bool tokenLess(std::string a, std::string b)
{
    padDigitRuns(a, b);
    return signedLess(lowered(std::move(a)), lowered(std::move(b)));
}

// Token by token; a name that runs out of tokens first comes first, which keeps the order a strict weak
// order (sorting needs one) and never reverses two names that differ in a token.
bool tokensLess(const Tokens& a, const Tokens& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), tokenLess);
}

} // namespace natural_order_detail

bool naturalLess(const std::string& a, const std::string& b)
{
    using namespace natural_order_detail;
    const std::regex& expression = tokenExpression();
    return tokensLess(tokenize(a, expression), tokenize(b, expression));
}

void sortNaturally(std::vector<std::string>& names)
{
    using namespace natural_order_detail;
    const std::regex& expression = tokenExpression();
    std::vector<std::pair<Tokens, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names)
        keyed.emplace_back(tokenize(name, expression), std::move(name));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return tokensLess(a.first, b.first); });
    for (std::size_t index = 0; index < names.size(); ++index)
        names[index] = std::move(keyed[index].second);
}
