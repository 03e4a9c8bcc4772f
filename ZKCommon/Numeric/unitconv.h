#pragma once
// unitConverter: the process-wide table of named measurement units.
//
// Each name ("ft", "sq m", "0.01 cu yd", or the apostrophe that marks feet) maps to a conversion: the unit's
// dimension as powers of length, mass and time and its factor to the SI unit of that dimension. Names of one
// unit (same dimension, same factor) share one preferred, "primary" name. The table is read from the units
// file at start-up and completed with built-in defaults. It is not locked: use it from one thread.

#include "ZKCommon/FileUtils/fileString.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class unitConverter
{
public:
    class conversion
    {
    public:
        // Dimensionless, factor 1, not locked, primary.
        conversion() = default;
        conversion(std::int32_t lPower, std::int32_t mPower, std::int32_t tPower, double toSI, bool lock,
                   bool primary);

        // value in this unit -> value in the SI unit of the dimension.
        double convertFrom(double value) const { return value * mToSI; }
        // value in the SI unit -> value in this unit; a zero factor is reported and divided by all the same.
        double convertTo(double value) const;

        std::int32_t getLPower() const { return mLPower; }
        std::int32_t getMPower() const { return mMPower; }
        std::int32_t getTPower() const { return mTPower; }
        double getToSI() const { return mToSI; }
        bool getLock() const { return mLock; }
        bool getPrimary() const { return mPrimary; }
        void setPrimary(bool primary) { mPrimary = primary; }

        // Same dimension: equal powers of length, mass and time.
        bool canConvert(const conversion& other) const;
        // Same dimension and exactly the same factor.
        bool isSameUnit(const conversion& other) const;

        // Compares the length and mass powers, the factor, the lock and the primary flag (not the time power).
        bool operator==(const conversion& other) const;
        bool operator!=(const conversion& other) const { return !(*this == other); }

    private:
        std::int32_t mLPower = 0;
        std::int32_t mMPower = 0;
        std::int32_t mTPower = 0;
        double mToSI = 1.0;
        bool mLock = false; // set on the built-in defaults
        bool mPrimary = true;
    };

    using ConversionMap = std::map<std::string, conversion>;

    // Indices of the core unit names (string 10100; translatable texts with a fixed meaning per index).
    enum UnitType {
        Inch = 0,
        Millimeter = 1,
        Centimeter = 2,
        Foot = 3,
        Meter = 4,
        Decimeter = 5,
        Yard = 6,
        SquareInch = 7,
        SquareCentimeter = 8,
        SquareFoot = 9,
        SquareMeter = 10,
        HundredthSquareMeter = 11,
        SquareDecimeter = 12,
        SquareMillimeter = 13,
        SquareYard = 14,
        CubicInch = 15,
        CubicCentimeter = 16,
        CubicFoot = 17,
        CubicMeter = 18,
        HundredthCubicMeter = 19,
        CubicDecimeter = 20,
        CubicMillimeter = 21,
        CubicYard = 22,
        HundredthCubicYard = 23,
        Pound = 24,
        Kilogram = 25,
    };
    static constexpr int coreUnitCount = 26;

    // An empty table with the core names of the string table. The process uses theUnitConverter().
    unitConverter();

    const ConversionMap& getConversions() const { return mConversions; }
    // Null for an unknown name.
    const conversion* getConversion(const std::string& name) const;

    // False (out untouched) when the dimensions differ; x itself when the records are equal.
    static bool convert(const conversion& from, const conversion& to, double x, double& out);
    // False (out untouched) when either name is unknown or the dimensions differ.
    bool convert(const std::string& from, const std::string& to, double x, double& out) const;

    // Stores the record under the name (replacing any), then settles the primary name of its unit.
    void addConversion(const std::string& name, const conversion& record);
    // The same from the parts; a zero factor is reported and the entry added all the same.
    void addConversion(std::int32_t lPower, std::int32_t mPower, std::int32_t tPower, const std::string& name,
                       double toSI, bool lock, bool primary);
    // False for an unknown name; else removes it and settles the primary name of its unit.
    bool deleteConversion(const std::string& name);

    // The first name (in byte order) of the name's unit that is primary; false when the name is unknown or its
    // unit has no primary name (out untouched).
    bool getPrimary(const std::string& name, std::string& out) const;

    // Replaces names with every name of the record's dimension (only primary names when primaryOnly), in
    // natural order ("2 ft" before "10 ft", case ignored); true when any was found.
    bool findUnits(const conversion& record, std::vector<std::string>& names, bool primaryOnly) const;
    // The same for the record of a name; false (names empty) when the name is unknown.
    bool findUnits(const std::string& name, std::vector<std::string>& names, bool primaryOnly) const;

    // The core name of an index (0 to 25).
    const std::string& getCoreUnitName(UnitType kind) const;
    // The current primary name of the unit of a core name. The text returned lives as long as the converter
    // and may change on later calls.
    const std::string& getUnit(UnitType kind);
    // The internal length, area and volume units of the current unit mode: those of inches in the imperial
    // mode, of centimetres in the metric mode.
    const std::string& getTrelmUnit();
    const std::string& getTrelmAreaUnit();
    const std::string& getTrelmVolumeUnit();

    // Lines "1 <name> = <value> <core name>" for the core units the record converts to; "" for an empty name.
    std::string generateSampleConversions(const std::string& name, const conversion& record) const;

    // Copy of the table for an editor that may want it back unchanged.
    void takeSnapshot();
    void revertToSnapshot();
    void clearSnapshot();

    // Reads the units file into the table (an unreadable file counts as an empty one), then adds the built-in
    // defaults that are missing.
    void loadConversions(const fileString& path);
    // Adds the missing built-in defaults, then writes the table; nothing is reported when the file cannot be
    // written.
    void saveConversions(const fileString& path);

private:
    void applyPrimaryRule(const std::string& name, const conversion& record);
    void addBuiltInDefaults();
    void readConversions(std::istream& in);
    std::string& rememberedUnit(UnitType kind);

    ConversionMap mConversions;
    ConversionMap mSnapshot;
    std::vector<std::string> mCoreUnitNames;
    // The names getUnit hands out, by kind; filled on its first call.
    std::map<int, std::string> mRememberedUnits;
};

// The converter of the process, made (with its core names) on the first call.
unitConverter& theUnitConverter();
