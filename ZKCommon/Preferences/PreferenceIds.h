#pragma once
// The numbers of the preferences that the libraries read. The program registers every preference under its
// number at start-up (PreferenceEngine); these names let library code ask for one without knowing the rest.

#include <cstdint>

enum prefs : std::uint32_t {
    prefVersion = 0,
    prefTextFont = 2,                          // fontObj
    prefDimensionFont = 3,                     // fontObj
    prefMaterialsFont = 4,                     // fontObj
    prefBackgroundColor = 8,                   // RGBColor
    prefFileLocking = 12,                      // long
    prefNoNeighbourAdjustment = 23,            // bool: lines taking a new segment leave their neighbours
    prefCadSnapDistance = 27,                  // int, device pixels (12)
    prefCadSnapHistory = 28,                   // int (2)
    prefCadSnapIndicatorSize = 29,             // int, device pixels (6)
    prefCadSnapIndicatorColor = 30,            // RGBColor (red)
    prefCadSnapExtensionColor = 31,            // RGBColor (blue)
    prefCadSnapToEndPoints = 33,               // bool, on by default
    prefCadSnapToMidPoints = 34,               // bool, on by default
    prefCadSnapToCenter = 35,                  // bool, on by default
    prefCadSnapToQuadrant = 36,                // bool, on by default
    prefCadSnapToObject = 37,                  // bool, on by default
    prefCadSnapToTangents = 38,                // bool, off by default
    prefCadSnapToPerpendicular = 39,           // bool, off by default
    prefCadSnapToPoints = 40,                  // bool, on by default
    prefCadSnapToIntersections = 41,           // bool, on by default
    prefCadSnapToOrthogonal = 42,              // bool, off by default
    prefCadRestricted = 43,                    // bool, on by default
    prefObjectSnappingEnabled = 168,           // bool, on by default
    prefUseOldPolylineBooleanOperations = 177, // bool, off by default
    prefColorGatheredPatternLines = 179,       // bool: gathered pattern lines take the target's colour and weight
    prefDisplayInternalErrors = 203,           // bool, off by default
    prefUseSpacePartition = 230,               // bool: plans and blocks keep a spatial index of their objects
    prefTempPath = 52,                         // fileString
    prefPatternPath = 53,                      // fileString
    prefThickLines = 55,                       // bool, on by default
    prefRenderPreview = 66,                    // openglPrefs
    prefRenderFinal = 67,                      // openglPrefs
    prefMovingColor = 69,                      // RGBColor
    prefHandleFillColor = 131,                 // RGBColor ("Handle Fill Color", 224, 224, 224)
    prefSelectionHighlightColor = 185,         // RGBColor ("Selection Highlight Color", 224, 224, 224)
    prefAdvancedSplines = 74,                  // bool, off by default ("Advanced Splines")
    prefRenderXorPen = 76,                     // bool
    prefPrintInColor = 114,                    // bool, off by default
    prefDoubleBuffer2D = 80,                   // bool, on by default
    prefLineEndcapLength = 82,                 // double, 0.0625 (inches)
    prefColorOffIsGrayscale = 224,             // bool, off by default
    prefDefaultPlanTemplate = 118,             // fileString
    prefDefaultLayoutTemplate = 119,           // fileString
    prefMetricTemplateFile = 121,              // fileString
    prefMetricLayoutTemplate = 122,            // fileString
    prefUndoPath = 123,                        // fileString
    prefUndoLevels = 73,                       // long: undo files kept for each document
    prefUserSettingsFolder = 143,              // fileString
    prefSpellCheckLexiconPath = 154,           // fileString
    prefLegacyPurgeUnusedLayers = 157,         // bool
    prefLegacyPrependLayerNumbers = 158,       // bool
    prefLegacyResetLayerNames = 159,           // bool
    prefAlwaysDisplayImagesInColor = 160,      // bool
    prefMinimumDisplayLineWeight = 162,        // unsigned short
    prefBumpDistance = 206,                    // int, device pixels (150)
    prefMinimumDisplaySizeForDimensions = 246, // int, device pixels
    prefShowTemporaryDimensions = 155,         // bool: temporary dimensions are shown
    prefMinimumDisplaySizeForLabels = 247,     // int, device pixels
    prefRubyLoadPath = 241,                    // RubyLoadPathMgr
    prefRubySafeLevel = 257,                   // int (long accepted), 2 by default
    prefSearchTheseDirectories = 255,          // set of fileString
    prefUserArchivePath = 260,                 // fileString
    prefUserUIPath = 261,                      // fileString
    // Block instances.
    prefBlockKeepItemFills = 64,               // bool: filled block items keep their own fill
    prefBlockItemsOwnAttributes = 65,          // bool: new instances draw items with their own attributes
    // Stairs.
    prefStairEditIndependent = 169,            // bool, off by default: a stair section moves and bounds alone
};
