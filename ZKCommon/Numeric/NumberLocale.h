#pragma once
// The number locale: the user's locale with digit grouping switched off. Every stream that writes or reads
// number text for lengths, areas and typed values carries it, so numbers use the user's decimal separator and
// are never grouped ("1234.5", "1234,5", never "1,234.5").

#include <ios>
#include <locale>
#include <string>

// The numeric punctuation of a base locale with an empty grouping; the decimal separator, thousands separator
// and the texts of true and false are the base locale's.
class NoNumberGroupings : public std::numpunct<char>
{
public:
    explicit NoNumberGroupings(const std::locale& base);

protected:
    char do_decimal_point() const override;
    char do_thousands_sep() const override;
    std::string do_grouping() const override;
    std::string do_truename() const override;
    std::string do_falsename() const override;

private:
    std::locale mBase;
};

// The user's default locale (the C library's locale with the empty name; the classic locale when the
// environment names one that is not installed) with NoNumberGroupings. Built on the first call, kept for the
// life of the process.
const std::locale& numberLocale();

// Gives the stream the number locale.
void imbueNumberLocale(std::ios_base& stream);
