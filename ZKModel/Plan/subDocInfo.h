#pragma once
// subDocInfo: the page set-up of a sheet that a sub-document is printed on (printer set-up and sheet set-up,
// both owned and never null) and, for files of older versions, the dimension defaults that such files kept
// per sub-document. The document's general plan information and the legacy plan reader use it on its own.
//
// Stream form (current files): the printer set-up, then the sheet set-up. Older versions v:
//   v < 1456: two doubles when v > 552, then a double, a byte, a double and a byte when v > 558 (the
//             distances and switches of the dimension defaults that later files keep in the defaults' own
//             record, in its order: extension gap, extension overhang, fixed extension length, stretch
//             extensions, proximity distance, fix proximity);
//   938 <= v <= 1613: a layer number, dropped;
//   v >= 999: the printer set-up and the sheet set-up;
//   v < 1702: the dimension font (v < 1456; the dimension-font preference below 1047, a stored font from
//             1047 on) and the dimension defaults' own record.

#include <memory>

class DimensionDefaults;
class baseIOStream;
class printerSetupInfo;
class sheetSetup;

class subDocInfo
{
public:
    subDocInfo();
    subDocInfo(const subDocInfo& other);
    // The set-ups are assigned; the legacy defaults are assigned, copied or dropped to match the source.
    subDocInfo& operator=(const subDocInfo& other);
    virtual ~subDocInfo();

    const printerSetupInfo& getPrinterSetupInfo() const { return *mPrinterSetup; }
    printerSetupInfo& getPrinterSetupInfo() { return *mPrinterSetup; }
    const sheetSetup& getSheetSetupInfo() const { return *mSheetSetup; }
    sheetSetup& getSheetSetupInfo() { return *mSheetSetup; }

    bool hasLegacyDimensionDefaults() const { return mLegacyDimensionDefaults != nullptr; }
    // Throws std::runtime_error when there are none.
    const DimensionDefaults& getLegacyDimensionDefaults() const;
    // Creates default ones when there are none.
    DimensionDefaults& getLegacyDimensionDefaults();
    // Once the document's defaults took them over.
    void dropLegacyDimensionDefaults();

    // The printer set-up, then the sheet set-up.
    void readPageSetupInfo(baseIOStream& stream);
    void write(baseIOStream& stream);
    // Reads the form of the stream's version (see the header comment).
    void read(baseIOStream& stream);

private:
    void readLegacyDisplayBlock(baseIOStream& stream);
    void readLegacyDimensionDefaults(baseIOStream& stream);

    std::unique_ptr<printerSetupInfo> mPrinterSetup;
    std::unique_ptr<sheetSetup> mSheetSetup;
    std::unique_ptr<DimensionDefaults> mLegacyDimensionDefaults;
};
