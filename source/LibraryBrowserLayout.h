#pragma once
// Where the library browser pane docks until the person moves it: upright on the right of the frame.

class flLayoutInfo;

flLayoutInfo getLibraryBrowserLayoutDefaults();
