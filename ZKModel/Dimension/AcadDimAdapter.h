#pragma once
// AcadDimAdapter: the values of the DWG/DXF dimension-style variables (DIMLUNIT, DIMZIN, DIMDEC and the others)
// for a plan's dimension display record, for writing a dimension style to a drawing database. It holds a copy of
// the record and nothing else.
//
// Unit styles: 4 architectural (fractional feet and inches), 5 fractional, 3 engineering (decimal feet and
// inches), 2 decimal. Zero suppression follows the DWG codes; in architectural style the leading flag stands for
// zero feet and the trailing flag for zero inches.

#include <cstdint>
#include <string>

#include "ZKModel/Dimension/DimDisplayInfo.h"

class AcadDimAdapter
{
public:
    explicit AcadDimAdapter(const DimDisplayInfo& info) : mInfo(info) {}

    double getDIMTXT() const { return mInfo.numberHeight; }
    std::string getDIMPOST() const;
    std::string getDIMAPOST() const;
    double getDIMLFAC() const { return mInfo.getPrimaryScaleFactor(); }
    double getDIMALTF() const { return mInfo.getSecondaryScaleFactor(); }
    bool getDIMALT() const { return mInfo.getHasSecondaryUnits(); }
    double getDIMEXE() const { return mInfo.extensionOverhang; }
    double getDIMEXO() const { return mInfo.extensionGap; }
    double getDIMFXL() const { return mInfo.fixedExtensionLength; }
    bool getDIMFXLON() const { return !mInfo.stretchExtensions; }
    double getDIMGAP() const { return mInfo.nominalInch * 0.5; }
    std::int16_t getDIMTAD() const { return mInfo.textAbove ? 1 : 0; }
    std::int16_t getDIMLUNIT() const;
    std::int16_t getDIMALTU() const;
    std::uint8_t getDIMZIN() const;
    std::uint8_t getDIMALTZ() const;
    std::int16_t getDIMDEC() const { return static_cast<std::int16_t>(mInfo.getPrimaryPrecision()); }
    std::int16_t getDIMALTD() const { return static_cast<std::int16_t>(mInfo.getSecondaryPrecision()); }
    double getDIMASZ() const;

private:
    DimDisplayInfo mInfo;
};
