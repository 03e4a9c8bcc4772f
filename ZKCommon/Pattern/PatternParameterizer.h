#pragma once
// PatternParameterizer: a source of pattern line families. Given a pattern's description it fills the
// family arrays (each already sized to 8192 elements) from index 0 on and answers how many it produced.

#include <cstdint>
#include <string>
#include <vector>

struct PatternFamilyArrays
{
    std::vector<double> angles; // radians
    std::vector<double> dashes;
    std::vector<double> gaps;
    std::vector<double> spacings;
    std::vector<double> originsX;
    std::vector<double> originsY;
    std::vector<double> shifts;
    std::vector<std::int16_t> lineKinds;

    void resize(std::size_t count)
    {
        for (std::vector<double>* values : {&angles, &dashes, &gaps, &spacings, &originsX, &originsY, &shifts})
            values->resize(count, 0.0);
        lineKinds.resize(count, 0);
    }
};

class PatternParameterizer
{
public:
    virtual ~PatternParameterizer() = default;
    virtual int parameterize(const std::string& description, PatternFamilyArrays& families) = 0;
};
