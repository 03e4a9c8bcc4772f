#include "source/PreferenceStorage.h"

#include "source/AppMgr.h"
#include "source/EditHandleSettings.h"
#include "source/FrameWind.h"
#include "source/MenuMgr.h"
#include "source/PreferenceRecords.h"
#include "source/PreferenceRegistry.h"
#include "source/ProgressDisplayEvent.h"
#include "source/RecentFileList.h"
#include "source/WindowPlacementPreferences.h"
#include "source/flLayoutInfo.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DataTypes/userInfo.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"
#include "ZKCommon/OpenGL/openglPrefs.h"
#include "ZKCommon/Preferences/PreferenceIO.h"
#include "ZKCommon/Preferences/SettingsStore.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKCommon/Window/Alerts.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Printing/printerSetupInfo.h"
#include "ZKModel/Printing/sheetSetup.h"
#include "ZKModel/Text/fontTable.h"

#include <wx/display.h>

#include <algorithm>
#include <set>

namespace PreferenceStorage_detail {

constexpr long unreadableSettingsMessage = 272032382;
constexpr long cadStateAtStart = 261;
constexpr long libraryBrowserAttributesBit = 0x8000;
constexpr long largestRecentPlanCount = 100;
constexpr const char* emptyMasterPath = "mmaster.dat";

PrefSet& preferenceSet()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
}

// Tries the stored types in their fixed order; the first that the value has reads or writes it.
template <class... Types>
bool persistFirstMatching(SinglePref& pref, PersistentRepository& repository, SinglePref::ioType direction)
{
    return (persistPreference<Types>(pref, repository, direction) || ...);
}

std::string coreUnitName(int kind)
{
    return theUnitConverter().getCoreUnitName(static_cast<unitConverter::UnitType>(kind));
}

// On the first start both sheet setups take the default paper size of the unit system and its scales.
void sizeSheetsAtFirstStart(bool metric)
{
    if (!PreferenceEngine::getThePrefs().wasDefault(prefPlanSheetSetup))
        return;
    const sheetSize size = sheetSizes::getDefaultSheetSize(metric, 8.5, 14.0);
    sheetSetup& plan = preferenceSet().getValue<sheetSetup>(prefPlanSheetSetup);
    sheetSetup& layout = preferenceSet().getValue<sheetSetup>(prefLayoutSheetSetup);
    plan.setSheetSize(size);
    layout.setSheetSize(size);
    const int meter = unitConverter::Meter;
    const int inch = unitConverter::Inch;
    if (metric) {
        plan.setDrawingScale(scaleInfo(1.0, 50.0, coreUnitName(meter), coreUnitName(meter)));
        layout.setDrawingScale(scaleInfo(1.0, 1.0, coreUnitName(meter), coreUnitName(meter)));
    } else {
        plan.setDrawingScale(scaleInfo(0.25, 1.0, coreUnitName(inch), coreUnitName(unitConverter::Foot)));
        layout.setDrawingScale(scaleInfo(1.0, 1.0, coreUnitName(inch), coreUnitName(inch)));
    }
}

void copyEditSettings()
{
    editHandleSettings& handles = editHandleSettings::get();
    handles.handleSize = static_cast<std::int32_t>(preferenceSet().getValue<long>(prefSelectHandleSize));
    handles.clickTolerance = static_cast<std::int32_t>(preferenceSet().getValue<long>(prefEditHandleClickableTolerance));
    editingData& edit = editingData::getEditData();
    edit.snapDistance = static_cast<std::int32_t>(preferenceSet().getValue<long>(prefCadSnapDistance));
    edit.snapHistory = static_cast<std::int32_t>(preferenceSet().getValue<long>(prefCadSnapHistory));
    edit.indicatorSize = static_cast<std::int32_t>(preferenceSet().getValue<long>(prefCadSnapIndicatorSize));
    edit.indicatorColor = preferenceSet().getValue<RGBColor>(prefCadSnapIndicatorColor);
    edit.extensionColor = preferenceSet().getValue<RGBColor>(prefCadSnapExtensionColor);
}

// The union of every display.
wxRect virtualScreen()
{
    wxRect screen;
    for (unsigned index = 0; index < wxDisplay::GetCount(); ++index)
        screen.Union(wxDisplay(index).GetGeometry());
    return screen;
}

void keepPlacementOnScreen()
{
    const wxRect screen = virtualScreen();
    if (screen.IsEmpty())
        return;
    WindowPlacementPreferences& placement = preferenceSet().getValue<WindowPlacementPreferences>(prefWindowPlacement);
    placement.frameX = std::max(placement.frameX, screen.x);
    placement.frameY = std::max(placement.frameY, screen.y);
    placement.frameWidth = std::min(placement.frameWidth, screen.width);
    placement.frameHeight = std::min(placement.frameHeight, screen.height);
    if (placement.frameWidth == 0)
        placement.frameWidth = -1;
}

// One alert naming each missing face of the dimension, text and materials fonts once.
void reportMissingFonts()
{
    std::set<std::string> missing;
    for (unsigned font : {prefDimensionFont, prefTextFont, prefMaterialsFont}) {
        const std::string face = preferenceSet().getValue<fontObj>(font).getName();
        if (!fontTable::isFontAvailable(face))
            missing.insert(face);
    }
    if (missing.empty())
        return;
    std::string text = StringUtils::loadString(6574);
    for (const std::string& face : missing)
        text += face + "\n";
    text += StringUtils::loadString(6575);
    dialogOkAlert(nullptr, text, StringUtils::loadString(6572));
}

void resetValuesOfEveryStart()
{
    preferenceSet().setValue<bool>(prefUseContextualMenus, true);
    preferenceSet().setValue<long>(prefCadState, cadStateAtStart);
    preferenceSet().setValue<bool>(prefNoNeighbourAdjustment, false);
    for (unsigned snap : {prefCadSnapToTangents, prefCadSnapToPerpendicular, prefCadSnapToOrthogonal})
        preferenceSet().setValue<bool>(snap, false);
    preferenceSet().getValue<long>(prefLibraryBrowserAttributes) |= libraryBrowserAttributesBit;
    preferenceSet().setValue<bool>(prefUseOldPolylineBooleanOperations, false);
}

void capturePlacement()
{
    WindowPlacementPreferences& placement = preferenceSet().getValue<WindowPlacementPreferences>(prefWindowPlacement);
    placement.touch();
    if (gFrameWindow == nullptr || gFrameWindow->IsIconized())
        return;
    placement.frameMaximized = gFrameWindow->IsMaximized();
    if (gApp != nullptr)
        placement.secondFlag = gApp->childWindowsMaximized;
}

} // namespace PreferenceStorage_detail

std::vector<std::string> preferencesKeyPath()
{
    return {"Software", "Trelm", "Domiq", "10"};
}

bool selectPreferenceIO(SinglePref& pref, PersistentRepository& repository, SinglePref::ioType direction)
{
    return PreferenceStorage_detail::persistFirstMatching<
        long, unsigned long, unsigned short, int, std::string, double, bool, long long, RGBColor, fileString,
        fontObj, WindowPlacementPreferences, flLayoutInfo, LayersRulerWidths, openglPrefs, printerSetupInfo,
        sheetSetup, MultipleCopyPrefs, DxfDwgExportPrefs, userInfo, LibraryBrowserPrefs, RecentFileList,
        ProgressDisplayEvent::Type, std::set<fileString>>(pref, repository, direction);
}

void loadPreferences()
{
    PreferenceEngine& engine = PreferenceEngine::getThePrefs();
    static const bool selectorRegistered = [&engine] {
        engine.registerIOSelector(selectPreferenceIO);
        return true;
    }();
    (void)selectorRegistered;
    registerPreferences();
    engine.load(preferencesKeyPath());
    if (!engine.hasOpenStore())
        error::MessagingSystem::control().notifySafelyFormatted(
            __FILE__, __LINE__, error::warningTrait, PreferenceStorage_detail::unreadableSettingsMessage, "",
            settings_store::getUserSettingsFilePath());
    applyLoadedPreferences();
}

void applyLoadedPreferences()
{
    using namespace PreferenceStorage_detail;
    if (gApp == nullptr)
        NullPointerRaiser::Throw("gApp", __FILE__, __LINE__);
    const bool metric = preferenceSet().getValue<bool>(prefMetric);
    Units::changeUnits(metric);
    sizeSheetsAtFirstStart(metric);
    resetValuesOfEveryStart();
    copyEditSettings();
    keepPlacementOnScreen();
    gApp->childWindowsMaximized = true;
    reportMissingFonts();
    if (preferenceSet().getValue<fileString>(prefMasterPath).empty())
        preferenceSet().setValue<fileString>(prefMasterPath, emptyMasterPath);
    preferenceSet().setValue<fileString>(prefPatternImportDirectory, PathUtils::getObject().getPatternPath());
    limitRecentFileList();
    if (MenuMgr* const menus = getMenuMgr())
        menus->setShowMenuIcons(preferenceSet().getValue<bool>(prefShowMenuItemIcons));
    arcCreationMode = preferenceSet().getValue<long>(prefArcCreationMode);
}

void limitRecentFileList()
{
    using namespace PreferenceStorage_detail;
    long& count = preferenceSet().getValue<long>(prefFileMenuCount);
    count = std::clamp(count, 0L, largestRecentPlanCount);
    std::vector<fileString>& paths = preferenceSet().getValue<RecentFileList>(prefRecentFileList).paths;
    if (paths.size() > static_cast<std::size_t>(count))
        paths.resize(static_cast<std::size_t>(count));
}

void capturePreferences()
{
    using namespace PreferenceStorage_detail;
    capturePlacement();
    if (MenuMgr* const menus = getMenuMgr())
        menus->storeRecentPlans();
    preferenceSet().setValue<long>(prefVersion, preferencesVersion);
}

void savePreferences()
{
    capturePreferences();
    PreferenceEngine::getThePrefs().store();
}
