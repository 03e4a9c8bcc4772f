#pragma once
// FindObjectKind: what the search's object predicates ask of object kinds that live outside this part of the
// model library (roofs, openings, windows, terrain features, text boxes, root text objects). Each of those
// classes implements the questions that concern it; every answer defaults to "not that kind".

#include <cstdint>

class FindObjectKind
{
public:
    virtual ~FindObjectKind() = default;

    // A rich-text box (TextBox).
    virtual bool isTextBox() const { return false; }
    // A root text object (rootTextObject).
    virtual bool isRootTextObject() const { return false; }
    // A roof (Roof), and whether its skylight flag is set.
    virtual bool isRoof() const { return false; }
    virtual bool isSkyLight() const { return false; }
    // An opening (opening); fireplaces (firePlaceO) and hatches (whatch) are openings too.
    virtual bool isOpening() const { return false; }
    virtual bool isFirePlace() const { return false; }
    virtual bool isHatch() const { return false; }
    // A bump-out window (BumpOutWindow); a window (nwindow) with the plan-setting byte copied from the plan's
    // general information when it was made.
    virtual bool isBumpOutWindow() const { return false; }
    virtual bool isWindow() const { return false; }
    virtual bool getPlanSetting() const { return false; }
    // A terrain feature (TerrainFeature) and its feature flags.
    virtual bool isTerrainFeature() const { return false; }
    virtual std::uint32_t getFeatureFlags() const { return 0; }
};
