#pragma once
// scaleInfo: a drawing scale read as "paper amount of paper units stands for model amount of model units"
// (0.25 in = 1 ft by default). Unit names are those of the unit converter.
//
// Stream form: paper amount (double), model amount (double), paper unit (string), model unit (string).

#include <string>

class baseIOStream;

class scaleInfo
{
public:
    // 0.25 of core unit 0 (inch) for 1 of core unit 3 (foot).
    scaleInfo();
    scaleInfo(double paper, double model, std::string paperUnit, std::string modelUnit);
    // A scale given as paper length / model length, in the units of the current unit mode (inch to foot, or
    // centimetre to metre): one paper unit to N model units when N comes out whole, else x paper units to
    // one model unit.
    explicit scaleInfo(double scale);

    double getPaperAmount() const { return mPaper; }
    double getModelAmount() const { return mModel; }
    const std::string& getPaperUnit() const { return mPaperUnit; }
    const std::string& getModelUnit() const { return mModelUnit; }

    // Paper length / model length in like units; a result that is not a positive finite number gives 1, and
    // units that cannot be converted use the paper amount unconverted.
    double getScale() const;
    // Changes the paper amount so that getScale() gives `scale`.
    void scaleTo(double scale);
    // "1/4 in = 1 ft": each amount as its best fraction up to 1/128.
    std::string formatAsString() const;

    bool operator==(const scaleInfo& other) const = default;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    double mPaper;
    double mModel;
    std::string mPaperUnit;
    std::string mModelUnit;
};
