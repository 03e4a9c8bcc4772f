#include "source/ToolControlTable.h"

namespace ToolControlTable_detail {

constexpr int firstLibraryItem = 23000;
constexpr int lastLibraryItem = 23199;
constexpr int libraryItemMask = 0x425B;
constexpr int firstToolbarSet = 2000;
constexpr int lastToolbarSet = 2049;

std::vector<ToolControlRow> makeRows()
{
    std::vector<ToolControlRow> rows{
        {121, 1, 0x0001, {}}, // Import Picture
        {23451, 1, 0x0001, {}}, // Import Metafile
        {449, 1, 0x0001, {}}, // Start House Wizard...
        {448, 1, 0x0001, {}}, // Build House
        {644, 1, 0x0001, {}}, // Delete Objects...
        {647, 1, 0x0001, {}}, // Plan Check...
        {311, 1, 0x0008, {}}, // Adjust Sunlight...
        {20041, 1, 0x000A, {}}, // Material Eyedropper
        {680, 1, 0x000B, {}}, // Build New Floor...
        {683, 1, 0x000B, {}}, // Build Foundation...
        {682, 1, 0x000B, {}}, // Delete Current Floor
        {684, 1, 0x000B, {}}, // Delete Foundation
        {518, 1, 0x000B, {}}, // Floor Defaults...
        {380, 1, 0x000B, {}}, // Build Roof...
        {392, 1, 0x000B, {}}, // Delete Roof
        {20050, 1, 0x000B, {}}, // Create Image...
        {20216, 1, 0x000B, {}}, // Create Billboard Image...
        {568, 1, 0x000B, {}}, // Calculate From All Floors
        {645, 1, 0x000B, {}}, // Reverse Plan
        {564, 1, 0x0010, {}}, // Export Materials List
        {20121, 1, 0x1000, {}}, // Follow Hyperlink
        {23413, 1, 0x1000, {}}, // Reverse Layers
        {20023, 1, 0x1000, {}}, // Change to Hip Wall(s)
        {20022, 1, 0x1000, {}}, // Change to Gable Wall(s)
        {23457, 1, 0x1000, {}}, // Align With Wall Above
        {23458, 1, 0x1000, {}}, // Align With Wall Below
        {773, 1, 0x1000, {}}, // Align Left
        {774, 1, 0x1000, {}}, // Center
        {775, 1, 0x1000, {}}, // Align Right
        {776, 1, 0x1000, {}}, // Justify
        {650, 1, 0x1000, {}}, // Select Next Object
        {651, 1, 0x1000, {}}, // Open Object
        {23446, 1, 0x1000, {}}, // Copy and Paste in Place
        {275, 1, 0x1000, {}}, // Break Line
        {276, 1, 0x1000, {}}, // Allowed Angles
        {249, 1, 0x1000, {}}, // Change Line/Arc
        {245, 1, 0x1000, {}}, // Starter Tread
        {289, 1, 0x1000, {}}, // Open View...
        {663, 1, 0x1000, {}}, // Center Object
        {581, 1, 0x1000, {}}, // Change Opening/Hinge Side
        {582, 1, 0x1000, {}}, // Change Swing Side
        {664, 1, 0x1000, {}}, // Gable Over Door/Window
        {20018, 1, 0x1000, {}}, // Delete Gable Over Opening
        {20011, 1, 0x1000, {}}, // Auto Stairwell
        {20019, 1, 0x1000, {}}, // Accurate Move
        {20074, 1, 0x1000, {}}, // Explode Architectural Block
        {293, 1, 0x1000, {}}, // Move To Front of Group
        {23424, 1, 0x1000, {}}, // Main Edit Mode
        {411, 1, 0x2001, {}}, // Swap Floor/Reference
        {442, 1, 0x2001, {}}, // Reference Display Options...
        {353, 1, 0x2001, {}}, // Print Model...
        {472, 1, 0x2008, {}}, // Move Camera In
        {473, 1, 0x2008, {}}, // Move Camera Out
        {484, 1, 0x2008, {}}, // Orbit Camera Upward
        {485, 1, 0x2008, {}}, // Orbit Camera Downward
        {486, 1, 0x2008, {}}, // Orbit Camera Left
        {487, 1, 0x2008, {}}, // Orbit Camera Right
        {488, 1, 0x2008, {}}, // Tilt Camera Upward
        {489, 1, 0x2008, {}}, // Tilt Camera Downward
        {494, 1, 0x2008, {}}, // Turn Camera Left
        {495, 1, 0x2008, {}}, // Turn Camera Right
        {490, 1, 0x2008, {}}, // Move Camera Forward
        {491, 1, 0x2008, {}}, // Move Camera Backward
        {492, 1, 0x2008, {}}, // Move Camera Left
        {493, 1, 0x2008, {}}, // Move Camera Right
        {496, 1, 0x2008, {}}, // Move Camera Up
        {497, 1, 0x2008, {}}, // Move Camera Down
        {498, 1, 0x2008, {}}, // Edit Active Camera
        {453, 1, 0x2008, {}}, // Stop Recording
        {308, 1, 0x2008, {}}, // Toggle Sunlight
        {320, 1, 0x2008, {}}, // Final View
        {20065, 1, 0x2008, {}}, // Cross Section Slider...
        {450, 1, 0x2009, {}}, // Play Walkthrough...
        {816, 1, 0x200A, {}}, // Glass House Options...
        {313, 1, 0x200A, {}}, // Final View with Shadows
        {240, 1, 0x200B, {}}, // Down One Floor
        {685, 1, 0x200B, {}}, // Change Floor/Reference...
        {241, 1, 0x200B, {}}, // Up One Floor
        {20184, 1, 0x200B, {}}, // Rebuild 3D
        {426, 1, 0x200B, {}}, // 3D Backdrop...
        {20122, 1, 0x404B, {}}, // Default Settings...
        {20036, 1, 0x404B, {}}, // Import Backdrop
        {654, 1, 0x5043, {}}, // Delete
        {20054, 1, 0x6043, {}}, // Page Setup...
        {20069, 1, 0x6043, {}}, // Scale to Fit
        {20070, 1, 0x6043, {}}, // Center Sheet
        {438, 1, 0x604B, {}}, // Library Browser...
        {469, 1, 0x604B, {}}, // Close Library Browser
        {404, 1, 0x604B, {}}, // Fill Window
        {20136, 1, 0x604B, {}}, // Fill Window Building Only
        {20196, 1, 0x604B, {}}, // Paste
        {20199, 1, 0x604B, {}}, // Paste Hold Position
        {20200, 1, 0x604B, {}}, // Paste Special...
        {20220, 1, 0x604B, {}}, // Copy Region As Picture
        {107, 1, 0x604B, {}}, // Export Metafile (EMF)
        {400, 1, 0x604B, {}}, // Refresh Display
        {655, 1, 0x604B, {}}, // Undo
        {667, 1, 0x604B, {}}, // Redo
        {109, 1, 0x605B, {}}, // Print...
        {406, 1, 0x605B, {}}, // Display Options...
        {402, 1, 0x624B, {}}, // Undo Zoom
        {403, 1, 0x624B, {}}, // Zoom Out
        {590, 1, 0x624B, {}}, // Zoom In
        {105, 1, 0x624B, {}}, // Save
        {104, 1, 0x624B, {}}, // Save As...
        {114, 1, 0x624B, {}}, // Print Image...
        {113, 1, 0x624B, {}}, // Export Picture (BMP,JPG,PNG)
        {100, 1, 0x625B, {}}, // Empty Space
        {4001, 1, 0x625B, {}}, // Tile Horizontally
        {4002, 1, 0x625B, {}}, // Cascade
        {4004, 1, 0x625B, {}}, // Next Window
        {4005, 1, 0x625B, {}}, // Tile Vertically
        {4006, 1, 0x625B, {}}, // Previous Window
        {4003, 1, 0x625B, {}}, // Arrange Icons
        {101, 1, 0x6A5B, {}}, // New Plan
        {102, 1, 0x6A5B, {}}, // Open Plan...
        {577, 1, 0x6A5B, {}}, // Find Plan Wizard
        {805, 1, 0x6A5B, {}}, // Visit Vesmara Web Site...
        {801, 1, 0x6A5B, {}}, // Help Index
        {812, 1, 0x6A5B, {}}, // View Reference Manual...
        {1719, 1, 0x6A5B, {}}, // Startup Options...
        {468, 2, 0x0001, {}}, // Connect Electrical
        {642, 2, 0x0001, {}}, // Auto Place Outlets
        {388, 2, 0x0001, {459, 659, 648, 20015}}, // Dimension Tools
        {459, 2, 0x0001, {}}, // Manual Dimension
        {659, 2, 0x0001, {}}, // End to End Dimension
        {648, 2, 0x0001, {}}, // Auto Exterior Dimensions
        {646, 2, 0x0001, {}}, // Edit Area
        // House Wizard Tools
        {599, 2, 0x0001, {449, 448, 452, 616, 615, 618, 613, 624, 626, 608, 610, 609, 611, 619, 621, 620, 632, 633, 604, 603}},
        {616, 2, 0x0001, {}}, // Bedroom
        {615, 2, 0x0001, {}}, // Master Bedroom
        {618, 2, 0x0001, {}}, // Office
        {613, 2, 0x0001, {}}, // Bathroom
        {624, 2, 0x0001, {}}, // Laundry Room
        {626, 2, 0x0001, {}}, // Garage
        {608, 2, 0x0001, {}}, // Living Room
        {610, 2, 0x0001, {}}, // Family Room
        {609, 2, 0x0001, {}}, // Dining Room
        {611, 2, 0x0001, {}}, // Kitchen
        {619, 2, 0x0001, {}}, // Entry
        {621, 2, 0x0001, {}}, // Closet
        {620, 2, 0x0001, {}}, // Hallway
        {632, 2, 0x0001, {}}, // Stair
        {633, 2, 0x0001, {}}, // Stairwell
        {604, 2, 0x0001, {}}, // Deck
        {603, 2, 0x0001, {}}, // Porch
        {381, 2, 0x0008, {422, 20041}}, // 3D View Material Tools
        {375, 2, 0x0009, {360, 362, 791, 793, 365, 361, 363}}, // Wall Tools
        {365, 2, 0x0009, {}}, // Straight Railing
        {361, 2, 0x0009, {}}, // Curved Railing
        {363, 2, 0x0009, {}}, // Invisible Wall
        {355, 2, 0x0009, {}}, // Hatch Wall
        {367, 2, 0x0009, {}}, // Break Wall
        {360, 2, 0x0009, {}}, // Straight Exterior Wall
        {362, 2, 0x0009, {}}, // Curved Exterior Wall
        {791, 2, 0x0009, {}}, // Straight Interior Wall
        {793, 2, 0x0009, {}}, // Curved Interior Wall
        {20218, 2, 0x0009, {20012, 20013, 20038, 20039}}, // Deck Tools
        {20012, 2, 0x0009, {}}, // Straight Deck Railing
        {20013, 2, 0x0009, {}}, // Curved Deck Railing
        {20038, 2, 0x0009, {}}, // Straight Deck Edge
        {20039, 2, 0x0009, {}}, // Curved Deck Edge
        {20219, 2, 0x0009, {769, 795}}, // Fencing Tools
        {769, 2, 0x0009, {}}, // Straight Fencing
        {795, 2, 0x0009, {}}, // Curved Fencing
        {424, 2, 0x0009, {}}, // Skylight
        {829, 2, 0x0009, {841, 827, 20027}}, // Terrain Feature Tools
        {841, 2, 0x0009, {}}, // Rectangular Feature
        {827, 2, 0x0009, {}}, // Round Feature
        {20027, 2, 0x0009, {}}, // Kidney Shaped Feature
        {20212, 2, 0x0009, {20201, 20008, 20009}}, // Garden Bed Tools
        {20201, 2, 0x0009, {}}, // Polyline Garden Bed
        {20008, 2, 0x0009, {}}, // Round Garden Bed
        {20009, 2, 0x0009, {}}, // Kidney Shaped Garden Bed
        {20213, 2, 0x0009, {20010, 20202}}, // Water Feature Tools
        {20010, 2, 0x0009, {}}, // Round Pond
        {20202, 2, 0x0009, {}}, // Kidney Shaped Pond
        {848, 2, 0x0009, {}}, // Straight Sidewalk
        {20204, 2, 0x0009, {}}, // (no menu label)
        {847, 2, 0x0009, {848, 20204, 20007, 20006}}, // Road/Driveway/Sidewalk Tools
        {20007, 2, 0x0009, {}}, // Driveway Area
        {20006, 2, 0x0009, {}}, // Parking Lot
        {385, 2, 0x0009, {546, 503, 544, 545, 393}}, // Stair Tools
        {546, 2, 0x0009, {}}, // Straight Stairs
        {503, 2, 0x0009, {}}, // Click Stairs
        {544, 2, 0x0009, {}}, // Curve to Left
        {545, 2, 0x0009, {}}, // Curve to Right
        {393, 2, 0x0009, {}}, // Landing
        {23440, 2, 0x000A, {321, 23441, 23442, 23443, 23444}}, // Material Painting Modes
        {23454, 2, 0x000A, {}}, // Material Painter...
        {422, 2, 0x000A, {}}, // Adjust Material Definition
        {23479, 2, 0x000A, {}}, // Blend Colors With Materials
        {376, 2, 0x000B, {335, 20051, 336, 337, 338, 339}}, // Door Tools
        {335, 2, 0x000B, {}}, // Hinged Door
        {20051, 2, 0x000B, {}}, // Doorway
        {336, 2, 0x000B, {}}, // Sliding Door
        {337, 2, 0x000B, {}}, // Pocket Door
        {338, 2, 0x000B, {}}, // Bifold Door
        {339, 2, 0x000B, {}}, // Garage Door
        {377, 2, 0x000B, {341, 342, 343, 344}}, // Window Tools
        {341, 2, 0x000B, {}}, // Window
        {342, 2, 0x000B, {}}, // Bay Window
        {343, 2, 0x000B, {}}, // Box Window
        {344, 2, 0x000B, {}}, // Bow Window
        {543, 2, 0x000B, {680, 683, 682, 684}}, // Floor Tools
        {378, 2, 0x000B, {380, 424, 392}}, // Roof Tools
        {542, 2, 0x000B, {356, 357}}, // Trim Tools
        {356, 2, 0x000B, {}}, // Corner Boards
        {357, 2, 0x000B, {}}, // Quoins
        {839, 2, 0x000B, {831, 830}}, // Terrain Tools
        {831, 2, 0x000B, {}}, // Create Terrain Perimeter
        {830, 2, 0x000B, {}}, // Build Terrain
        {386, 2, 0x000B, {330, 332, 331, 334, 333, 329}}, // Cabinet Tools
        {330, 2, 0x000B, {}}, // Base Cabinet
        {332, 2, 0x000B, {}}, // Wall Cabinet
        {331, 2, 0x000B, {}}, // Full Height
        {334, 2, 0x000B, {}}, // Soffit
        {333, 2, 0x000B, {}}, // Shelf
        {329, 2, 0x000B, {}}, // Partition
        {387, 2, 0x000B, {462, 463, 464, 465, 468, 642}}, // Electrical Tools
        {462, 2, 0x000B, {}}, // 110V Outlet
        {463, 2, 0x000B, {}}, // 220V Outlet
        {464, 2, 0x000B, {}}, // Light
        {465, 2, 0x000B, {}}, // Switch
        {20217, 2, 0x000B, {20050, 20216}}, // Image Tools
        {391, 2, 0x000B, {311, 308}}, // Camera View Lighting Tools
        {457, 2, 0x000B, {}}, // Fireplace
        {652, 2, 0x1000, {}}, // Copy/Paste
        {389, 2, 0x2001, {20237, 299, 20092}}, // Text Tools
        {20237, 2, 0x2001, {}}, // Rich Text
        {299, 2, 0x2001, {}}, // Text with Arrow
        {20092, 2, 0x2001, {}}, // Text Line with Arrow
        {710, 2, 0x2001, {431, 225, 395, 394, 396, 716}}, // Camera View Tools
        {716, 2, 0x2001, {}}, // Cross Section/Elevation
        {431, 2, 0x2001, {}}, // Camera
        {225, 2, 0x2001, {}}, // Glass House Camera
        {395, 2, 0x2001, {}}, // Full Overview
        {394, 2, 0x2001, {}}, // Doll House View
        {396, 2, 0x2001, {}}, // Framing Overview
        {862, 2, 0x2008, {472, 473, 484, 485, 486, 487}}, // Orbit Camera Tools
        {863, 2, 0x2008, {488, 489, 494, 495}}, // Tilt Camera Tools
        {864, 2, 0x2008, {490, 491, 492, 493, 496, 497}}, // Move Camera Tools
        {451, 2, 0x2008, {}}, // Record Walkthrough...
        {825, 2, 0x2008, {820, 821, 822, 20185, 824}}, // Move Camera With Mouse
        {820, 2, 0x2008, {}}, // Mouse-Orbit Camera
        {821, 2, 0x2008, {}}, // Mouse-Pan Camera
        {822, 2, 0x2008, {}}, // Mouse-Dolly Camera
        {20185, 2, 0x2008, {}}, // Mouse-Tilt Camera
        {824, 2, 0x2008, {}}, // 3D Center Camera on Point
        {759, 2, 0x2009, {450, 451, 453}}, // Walkthrough Tools
        {440, 2, 0x200A, {320, 313, 20065, 23459}}, // Camera View Options
        {724, 2, 0x200A, {725, 818, 816}}, // Rendering Techniques
        {481, 2, 0x200A, {}}, // Delete Surface
        {671, 2, 0x200B, {240, 685, 241, 410, 442, 411}}, // Floor/Reference Tools
        {127, 2, 0x404B, {121, 23451, 20036}}, // Import Tools
        {20015, 2, 0x6043, {}}, // Tape Measure
        {558, 2, 0x604B, {438}}, // Library Tools
        {401, 2, 0x604B, {}}, // Zoom
        {20043, 2, 0x604B, {}}, // Pan Window
        {126, 2, 0x604B, {107, 113}}, // Export Tools
        {397, 2, 0x624B, {401, 590, 403, 402, 20136, 404, 20043}}, // Zoom Tools
        {359, 2, 0x625B, {}}, // Select Objects
        {124, 2, 0x625B, {101, 102, 105, 104}}, // File Tools
        {125, 2, 0x625B, {20054, 20069, 20070, 20105, 109, 114, 353}}, // Print Tools
        {303, 2, 0x625B, {406, 400, 427}}, // Display Setting Tools
        {20042, 2, 0x625B, {4002, 4001, 4005, 4003, 4004, 4006}}, // Window Menu Tools
        {452, 3, 0x0001, {}}, // Hide Room Boxes
        {321, 3, 0x000A, {}}, // Material Painter Component Mode
        {23441, 3, 0x000A, {}}, // Material Painter Object Mode
        {23442, 3, 0x000A, {}}, // Material Painter Room Mode
        {23443, 3, 0x000A, {}}, // Material Painter Floor Mode
        {23444, 3, 0x000A, {}}, // Material Painter Plan Mode
        {23445, 3, 0x1000, {}}, // Sticky Mode
        {410, 3, 0x2001, {}}, // Reference Display
        {23459, 3, 0x200A, {}}, // Toggle Textures
        {725, 3, 0x200A, {}}, // Standard
        {818, 3, 0x200A, {}}, // Glass House
        {20105, 3, 0x6043, {}}, // Print Preview
        {505, 3, 0x604B, {}}, // Object Snaps
        {507, 3, 0x604B, {}}, // Angle Snaps
        {880, 3, 0x604B, {}}, // Grid Snaps
        {427, 3, 0x604B, {}}, // Color On/Off Toggle
    };
    for (int command = firstLibraryItem; command <= lastLibraryItem; ++command)
        rows.push_back({command, 2, libraryItemMask, {}});
    return rows;
}

} // namespace ToolControlTable_detail

const std::vector<ToolControlRow>& builtInToolControls()
{
    static const std::vector<ToolControlRow> rows = ToolControlTable_detail::makeRows();
    return rows;
}

bool isToolbarSetCommand(int command)
{
    return command >= ToolControlTable_detail::firstToolbarSet && command <= ToolControlTable_detail::lastToolbarSet;
}

bool isLibraryItemCommand(int command)
{
    return command >= ToolControlTable_detail::firstLibraryItem && command <= ToolControlTable_detail::lastLibraryItem;
}
