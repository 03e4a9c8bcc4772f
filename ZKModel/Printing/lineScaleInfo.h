#pragma once
// lineScaleInfo: how line weights scale on paper, as a number of weight units per length unit (100 per
// millimetre by default). Stream form: value (double), unit (string).

#include <string>

class baseIOStream;

class lineScaleInfo
{
public:
    // 100 per core unit 1 (millimetre).
    lineScaleInfo();
    lineScaleInfo(double value, std::string unit);

    double getValue() const { return mValue; }
    const std::string& getUnit() const { return mUnit; }

    // Dots per core unit 0 (inch). A value or unit that gives no positive length counts as 600 dots per inch.
    double getScaleDPI() const;

    bool operator==(const lineScaleInfo& other) const = default;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    double mValue;
    std::string mUnit;
};
