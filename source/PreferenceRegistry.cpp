#include "source/PreferenceRegistry.h"

#include "source/AppMgr.h"
#include "source/LibraryBrowserLayout.h"
#include "source/PreferenceRecords.h"
#include "source/ProgressDisplayEvent.h"
#include "source/RecentFileList.h"
#include "source/WindowPlacementPreferences.h"
#include "source/flLayoutInfo.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DataTypes/InternationalData.h"
#include "ZKCommon/DataTypes/userInfo.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/Formula/RubyLoadPathMgr.h"
#include "ZKCommon/GeneralUtils/OSUtil.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/OpenGL/openglPrefs.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKModel/Printing/printerSetupInfo.h"
#include "ZKModel/Printing/sheetSetup.h"

#include <filesystem>
#include <set>

namespace PreferenceRegistry_detail {


fileString documentsFolder()
{
    return PathUtils::getObject().getMyDocumentsPath();
}

// The system's temporary folder with its trailing separator.
fileString systemTemporaryFolder()
{
    std::error_code error;
    std::string folder = std::filesystem::temp_directory_path(error).string();
    if (error)
        folder = "/tmp";
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}


fontObj defaultFont()
{
    fontObj font;
    font.setName("Arial");
    return font;
}

bool isWindows9x()
{
    const OSUtil::OSVersion version = OSUtil::getOSVersion();
    return version == OSUtil::Win95 || version == OSUtil::Win98 || version == OSUtil::WinME;
}

// A 36 by 24 inch sheet with a border of 1/8 inch around it, upright on landscape paper; layouts show their
// sheet frame, plans do not.
sheetSetup defaultSheetSetup(bool showSheet)
{
    sheetSetup setup;
    setup.setPaperRect({-0.125, -0.125, 35.875, 23.875});
    setup.setPrintableRect({0.0, 0.0, 35.75, 23.75});
    setup.setLandscape(true);
    setup.setPaperLandscape(true);
    setup.setShowSheet(showSheet);
    return setup;
}

} // namespace PreferenceRegistry_detail

void registerPreferences()
{
    using namespace PreferenceRegistry_detail;
    const fileString temporaryFolder = systemTemporaryFolder();
    const bool metric = getInternationalData().isMetric();
    const bool showMenuIcons = !isWindows9x();
    const fontObj sharedFont = defaultFont();
    addPreference<long>(0, "Version", 0);
    addPreference<bool>(1, "StatusWindow", true);
    addPreference<fontObj>(2, "Text Font", sharedFont);
    addPreference<fontObj>(3, "Dimension Font", sharedFont);
    addPreference<fontObj>(4, "Materials Font", sharedFont);
    addPreference<long>(5, "Autosave", 5);
    addPreference<bool>(6, "Metric", metric);
    addPreference<WindowPlacementPreferences>(7, "Window Placement Flags", WindowPlacementPreferences());
    addPreference<RGBColor>(8, "Background Color", RGBColor(255, 255, 255));
    addPreference<bool>(9, "Float Error", false);
    addPreference<bool>(10, "Display Help Id", false);
    addPreference<long>(11, "Print Overlap", 2);
    addPreference<long>(12, "File Locking", 1);
    addPreference<LibraryBrowserPrefs>(13, "Library Browser", LibraryBrowserPrefs());
    addPreference<long>(14, "Material List Grid Type", 3);
    addPreference<long>(15, "Line Format", 0);
    addPreference<long>(16, "Line Number Height", 64);
    addPreference<unsigned long>(18, "Material Categories", 0xFFFFFFFFul);
    addPreference<long>(20, "Master Categories", -1);
    addPreference<fileString>(21, "Master Path", fileString("mmaster.mat"));
    addPreference<long>(22, "Mode", 0);
    addPreference<bool>(23, "Poly Edit", false);
    addPreference<bool>(24, "Cad New Line Polar", false);
    addPreference<bool>(25, "Cad New Point Polar", false);
    addPreference<bool>(26, "Cad Move Point Polar", false);
    addPreference<long>(27, "Cad Snap Dist", 12);
    addPreference<long>(28, "Cad Snap History", 2);
    addPreference<long>(29, "Cad Snap Indicator Size", 6);
    addPreference<RGBColor>(30, "Cad Snap Indicator Color", RGBColor(255, 0, 0));
    addPreference<RGBColor>(31, "Cad Snap Extension Color", RGBColor(0, 0, 255));
    addPreference<bool>(33, "Cad Snap to End Points", true);
    addPreference<bool>(34, "Cad Snap to Mid Points", true);
    addPreference<bool>(35, "Cad Snap to Center", true);
    addPreference<bool>(36, "Cad Snap to Quadrant", true);
    addPreference<bool>(37, "Cad Shap to Object", true);
    addPreference<bool>(38, "Cad Snap to Tangents", false);
    addPreference<bool>(39, "Cad Snap to Perpendicular", false);
    addPreference<bool>(40, "Cad Snap to Points", true);
    addPreference<bool>(41, "Cad Snap to Intersections", true);
    addPreference<bool>(42, "Cad Snap to Orthogonal", false);
    addPreference<bool>(43, "Cad Restricted", true);
    addPreference<long>(44, "Cad State", 261);
    addPreference<long>(45, "Cad Rotate Pt", 0);
    addPreference<double>(46, "Cad Concentric Jump", 0.0);
    addPreference<double>(47, "Cad Rotate Jump", 0.0);
    addPreference<double>(48, "Cad Snap Distance", 1.0);
    addPreference<double>(49, "Cad Snap Percent", 0.1);
    addPreference<bool>(50, "Use Contextual Menus", true);
    addPreference<bool>(51, "Contextual Menu Flags", false);
    addPreference<fileString>(52, "Temp Path", temporaryFolder);
    addPreference<fileString>(53, "Pattern Path", fileString("Patterns"));
    addPreference<bool>(55, "Thick Lines", true);
    addPreference<long>(56, "Callout Rotation", 1);
    addPreference<long>(57, "Text Rotation", 1);
    addPreference<long>(58, "Dimension Rotation", 1);
    addPreference<double>(59, "dLatitude", 48.0);
    addPreference<double>(60, "dLongitude", 117.0);
    addPreference<long>(61, "Time Zone", 3);
    addPreference<long>(62, "File Menu Count", 8);
    addPreference<LayersRulerWidths>(63, "Layers Ruler", LayersRulerWidths());
    addPreference<long>(64, "Cad Block Fill", 0);
    addPreference<long>(65, "Cad Block By Layer", 1);
    addPreference<openglPrefs>(66, "Render Preview", openglPrefs(false));
    addPreference<openglPrefs>(67, "Render Final", openglPrefs(true));
    addPreference<long>(68, "Material Query", 0);
    addPreference<RGBColor>(69, "Moving Color", RGBColor(96, 96, 96));
    addPreference<bool>(70, "Show Living Area", true);
    addPreference<long>(71, "Lock Toolbars", 0);
    addPreference<long>(72, "Heap Flags 2", 33);
    addPreference<long>(73, "Undo Levels", 10);
    addPreference<bool>(74, "Advanced Splines", false);
    addPreference<long>(75, "View Panel X Surfs", 10000);
    addPreference<long>(76, "Render XOR Pen", 1);
    addPreference<long>(77, "Use Symbol Wizard", 1);
    addPreference<fileString>(78, "DWG Export Directory", documentsFolder());
    addPreference<fileString>(79, "DWG Import Directory", documentsFolder());
    addPreference<bool>(80, "Double Buffer 2D", true);
    addPreference<bool>(81, "Double Buffer 3D", true);
    addPreference<double>(82, "Line Endcap Length", 0.0625);
    addPreference<long>(83, "Min Text Filter", 9729);
    addPreference<long>(84, "Max Text Filter", 9728);
    addPreference<bool>(85, "Cross Hair On", true);
    addPreference<long>(86, "Cross Hair Size", 100);
    addPreference<RGBColor>(87, "Cross Hair Color", RGBColor(0, 0, 255));
    addPreference<long>(88, "Cross Hair Aperture Size", 0);
    addPreference<bool>(89, "Wall Edit Mode", false);
    addPreference<fileString>(90, "Image Import Directory", documentsFolder());
    addPreference<fileString>(91, "Image Export Directory", documentsFolder());
    addPreference<fileString>(92, "Pattern Import Directory", documentsFolder());
    addPreference<fileString>(93, "Layer Set Import Directory", documentsFolder());
    addPreference<fileString>(94, "Defaults Import Directory", documentsFolder());
    addPreference<fileString>(95, "Plan Open Directory", documentsFolder());
    addPreference<fileString>(96, "Plan Save Directory", documentsFolder());
    addPreference<fileString>(97, "VRML Export Directory", documentsFolder());
    addPreference<fileString>(98, "Materials List Export Directory", documentsFolder());
    addPreference<fileString>(99, "Movie Export Directory", documentsFolder());
    addPreference<fileString>(100, "Movie Import Directory", documentsFolder());
    addPreference<fileString>(101, "Material Definition Export Directory", documentsFolder());
    addPreference<fileString>(102, "Material Definition Import Directory", documentsFolder());
    addPreference<fileString>(103, "Layout Save Directory", documentsFolder());
    addPreference<fileString>(104, "Layout Open Directory", documentsFolder());
    addPreference<fileString>(105, "Master List Export Directory", documentsFolder());
    addPreference<fileString>(106, "Master List Import Directory", documentsFolder());
    addPreference<fileString>(107, "Wall Layer Export Directory", documentsFolder());
    addPreference<fileString>(108, "Wall Layer Import Directory", documentsFolder());
    addPreference<bool>(109, "Show Coordinates", true);
    addPreference<fileString>(110, "Terrain Import Directory", documentsFolder());
    addPreference<fileString>(111, "GPS Import Directory", documentsFolder());
    addPreference<RGBColor>(112, "Grid Even Line Color", RGBColor(220, 255, 255));
    addPreference<RGBColor>(113, "Grid Odd Line Color", RGBColor(225, 255, 220));
    addPreference<bool>(114, "Print in Color", false);
    addPreference<fileString>(115, "Plan Export Directory", documentsFolder());
    addPreference<bool>(116, "Merge Lines On Layouts", true);
    addPreference<bool>(117, "Snap To Cad Point On Layout Send", false);
    addPreference<fileString>(118, "Default Plan Template", fileString("Profile.plan"));
    addPreference<fileString>(119, "Default Layout Template", fileString("Profile.layout"));
    addPreference<bool>(120, "Always use the specified directory", false);
    addPreference<fileString>(121, "Metric Template File", fileString("ProfileM.plan"));
    addPreference<fileString>(122, "Metric Layout Template", fileString("ProfileM.layout"));
    addPreference<fileString>(123, "Undo Path", temporaryFolder);
    addPreference<std::string>(124, "Last Plan Database", std::string());
    addPreference<long>(125, "Library Browser Attributes", 16388);
    addPreference<long>(126, "Select Handle Size", 4);
    addPreference<long>(127, "View Panel Y Surfs", 2000);
    addPreference<bool>(128, "Show Draw Time", false);
    addPreference<bool>(129, "V8 Compatible Text Enter", false);
    addPreference<long>(130, "Automatic Ceiling Hole", 1);
    addPreference<RGBColor>(131, "Handle Fill Color", RGBColor(224, 224, 224));
    addPreference<flLayoutInfo>(132, "Library Window Docking", getLibraryBrowserLayoutDefaults());
    addPreference<fileString>(133, "Texture Import Directory", documentsFolder());
    addPreference<fileString>(134, "Backdrop Import Directory", documentsFolder());
    addPreference<long>(135, "Undo Delay", 0);
    addPreference<long>(136, "Backup Frequency", 1);
    addPreference<long>(137, "Max Backup Files", 14);
    addPreference<bool>(142, "Show Menu Item Icons", showMenuIcons);
    addPreference<fileString>(143, "User Settings Folder", fileString(applicationManager::getDefaultSettingsFolder()));
    addPreference<printerSetupInfo>(144, "Plan Printer Setup", printerSetupInfo());
    addPreference<sheetSetup>(145, "Plan Sheet Setup", defaultSheetSetup(false));
    addPreference<printerSetupInfo>(146, "Layout Printer Setup", printerSetupInfo());
    addPreference<sheetSetup>(147, "Layout Sheet Setup", defaultSheetSetup(true));
    addPreference<bool>(148, "Enable Thumbnails", true);
    addPreference<bool>(149, "Large Thumbnails", false);
    addPreference<long>(150, "Register File Extensions", 1);
    addPreference<long>(152, "Reverse opening indicators", 0);
    addPreference<long>(153, "Time Tracker Timeout Display", 1);
    addPreference<fileString>(154, "Spell Check Lexicon Path", fileString("lex"));
    // Read by the dimension lines: shown unless the person turned them off.
    addPreference<bool>(155, "Temporary Dimensions Displayed", true);
    addPreference<bool>(156, "Use Bitmap Draw Cache", true);
    addPreference<long>(157, "Legacy Purge Unused Layers", 1);
    addPreference<bool>(158, "Legacy Prepend Layer Numbers", false);
    addPreference<bool>(159, "Legacy Reset Layer Names", true);
    addPreference<bool>(160, "Always Display Images In Color", true);
    addPreference<long>(161, "Already Asked to Check for Updates", 0);
    addPreference<unsigned short>(162, "Minimum Display Line Weight", 0);
    addPreference<long>(163, "Edit Handle Clickable Tolerance", 0);
    addPreference<long>(164, "Import Hatch Entities from DWG", 0);
    addPreference<bool>(165, "Modify Name In All Layer Sets", true);
    addPreference<long>(166, "Detailed Memory Profiling", 0);
    addPreference<long>(167, "CrossHairs in perspective views", 0);
    addPreference<bool>(168, "Object Snapping Enabled", true);
    addPreference<bool>(169, "Stair Edit Independent of Connected Stairs", false);
    addPreference<bool>(170, "Layout Copy Layer Set", true);
    addPreference<bool>(171, "Show Layout on Send", true);
    addPreference<bool>(172, "Suppress Find File Prompt Dialog", false);
    addPreference<bool>(173, "Suppress Application Testing Title", false);
    addPreference<bool>(174, "Suppress File Searches", false);
    addPreference<userInfo>(175, "Default Designer Information", userInfo());
    addPreference<long>(176, "Use New Convex Polygon Functionality", 1);
    addPreference<bool>(177, "Use Old Polyline Boolean Operations", false);
    addPreference<bool>(178, "Layout Use Edge Attributes", true);
    addPreference<bool>(179, "Layout Use Pattern Attributes", true);
    addPreference<unsigned short>(180, "Layout Edge Line Weight", 18);
    addPreference<unsigned short>(181, "Layout Pattern Line Weight", 10);
    addPreference<long>(182, "Camera Arrow Mode", 7);
    addPreference<bool>(183, "Check 3D Faces", true);
    addPreference<RGBColor>(185, "Selection Highlight Color", RGBColor(224, 224, 224));
    addPreference<bool>(186, "Drop Down Toolbars", true);
    addPreference<long>(187, "New File on Startup", 0);
    addPreference<bool>(188, "Output Wall geometry", false);
    addPreference<bool>(189, "Draw Wall geometry", false);
    addPreference<bool>(190, "Output Wall 3D status", false);
    addPreference<bool>(191, "Check Solids", false);
    addPreference<bool>(195, "Snap Objects On Paste", true);
    addPreference<long>(196, "Check for Updates Frequency", 1);
    addPreference<long long>(197, "Last Check for Updates Date", 0);
    addPreference<long long>(198, "Last Check for Upgrades Date", 0);
    addPreference<bool>(200, "Select Room Before Wall", true);
    addPreference<long>(201, "Marquee Select Type", 0);
    addPreference<bool>(202, "Use Layout Line Scaling", true);
    addPreference<bool>(203, "Display Internal Errors", false);
    addPreference<bool>(205, "Bumping On", true);
    addPreference<long>(206, "Bump Distance", 150);
    addPreference<long>(207, "Arc Creation Mode", 23431);
    addPreference<bool>(208, "Orthogonal Movement Mode", true);
    addPreference<bool>(209, "Debugging Behaviors", false);
    addPreference<bool>(210, "Start and End Line Indicators 2", false);
    addPreference<long>(211, "Print to Scale", 1);
    addPreference<bool>(212, "Change interactive vector drawing modes as needed", true);
    addPreference<double>(213, "How long a vector view takes before degrading drawing mode", 0.33);
    addPreference<bool>(214, "Draw during message", true);
    addPreference<MultipleCopyPrefs>(215, "Multiple Copy intervals", MultipleCopyPrefs());
    addPreference<bool>(219, "OpenGL Vector View", true);
    addPreference<bool>(220, "Zoom by modifying the field of view in perspective views.", false);
    addPreference<bool>(221, "Use modern video card technology to improve 3D views.", true);
    addPreference<bool>(223, "Use render view in library browser preview pane", true);
    addPreference<bool>(224, "Color Off is Grayscale", false);
    addPreference<long>(225, "Overlay Transparency", 20);
    addPreference<bool>(226, "AllowMultipleLaunch", false);
    addPreference<bool>(227, "Walls Only Snap On Allowed Angles", true);
    addPreference<bool>(228, "Use BSP for 3D Sorting", false);
    addPreference<bool>(229, "Use Panels For BSP", true);
    addPreference<bool>(230, "Use Space Partitioning", true);
    addPreference<bool>(231, "Use Wire Frame", false);
    addPreference<DxfDwgExportPrefs>(232, "DXF DWG Export", DxfDwgExportPrefs());
    addPreference<long>(233, "Text editor zoom percentage", 100);
    addPreference<bool>(234, "Show wall ends", false);
    addPreference<bool>(235, "Rich text accuracy enhancements", false);
    addPreference<bool>(236, "Auto-Choose Filter", true);
    addPreference<long>(237, "Mouse Click Tolerance", 6);
    addPreference<bool>(238, "Synchronize Cross Hair and Cursor", true);
    addPreference<long>(239, "Print Page Scale", 95);
    addPreference<RecentFileList>(240, "Recent file list", RecentFileList());
    addPreference<RubyLoadPathMgr>(241, "Ruby loadpath", RubyLoadPathMgr());
    addPreference<bool>(242, "Optimize for multi core CPUs 2", true);
    addPreference<bool>(245, "Print Fonts as Outline", false);
    addPreference<int>(246, "Minimum Display Size for Dimensions", 0);
    addPreference<int>(247, "Minimum Display Size for Labels", 0);
    addPreference<ProgressDisplayEvent::Type>(248, "Progress Display Type", ProgressDisplayEvent::percentComplete);
    addPreference<bool>(249, "Suppress Horizon Lines", false);
    addPreference<bool>(250, "Hardware Culling", true);
    addPreference<bool>(251, "Automatically Send Error Reports", false);
    addPreference<bool>(252, "Hide Behavior Indicators", false);
    addPreference<bool>(253, "Auto Place Roof Intersection Points", false);
    addPreference<bool>(254, "Test Library Tree Selection", false);
    addPreference<std::set<fileString>>(255, "Search These Directories", std::set<fileString>());
    addPreference<long>(257, "Ruby Safe Level", 2);
    addPreference<bool>(259, "Prompt to Auto Convert .alb Files", true);
    addPreference<fileString>(260, "User Archive Path", fileString());
    addPreference<fileString>(261, "User UI Path", fileString());
    addPreference<bool>(262, "Flush video card pipe frequently", true);
    addPreference<bool>(263, "Download Library Locally", false);
    addPreference<bool>(264, "Reset Unique Id on Add to Library", true);
}
