# Third-party libraries, found once for the whole tree.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
# OpenMP: the thread count of the parallel loops follows the thread manager.
find_package(OpenMP REQUIRED COMPONENTS CXX)

find_package(Boost 1.74 REQUIRED)

# OpenSSL: crash reports travel over TLS.
find_package(OpenSSL REQUIRED)

# libcurl: web pages are fetched over HTTP and HTTPS.
find_package(CURL REQUIRED)

# libuuid: the random object identifiers.
pkg_check_modules(UUID REQUIRED IMPORTED_TARGET uuid)

# FreeType and fontconfig: fonts are found, listed and measured through them.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

# Ruby 3.1: the embedded interpreter of scripts and formulas.
pkg_check_modules(RUBY REQUIRED IMPORTED_TARGET ruby-3.1)

set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
find_package(GLEW REQUIRED)
# Xlib: the OpenGL driver probe opens a display connection of its own.
find_package(X11 REQUIRED)

# CMake 3.25's FindwxWidgets has no imported target: wrap its variables in one.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS gl xrc html xml aui adv core base)
add_library(wx INTERFACE)
target_include_directories(wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx INTERFACE ${wxWidgets_LIBRARIES})

find_package(GTest REQUIRED)
include(GoogleTest)

# Open CASCADE (7.6): the solid modeller. Its version file wants the exact version, so the major and minor
# numbers are checked afterwards; its config adds compile definitions to the calling folder, which are put back.
get_directory_property(_domiq_saved_definitions COMPILE_DEFINITIONS)
find_package(OpenCASCADE REQUIRED CONFIG COMPONENTS FoundationClasses ModelingData ModelingAlgorithms)
set_directory_properties(PROPERTIES COMPILE_DEFINITIONS "${_domiq_saved_definitions}")
if(NOT "${OpenCASCADE_MAJOR_VERSION}.${OpenCASCADE_MINOR_VERSION}" VERSION_EQUAL 7.6)
  message(FATAL_ERROR "Domiq needs Open CASCADE 7.6, found ${OpenCASCADE_VERSION}")
endif()
add_library(occt_foundation INTERFACE)
target_include_directories(occt_foundation SYSTEM INTERFACE ${OpenCASCADE_INCLUDE_DIR})
# Shapes and their curve and surface queries (edges cut at canonical angles, compounds of shapes).
target_link_libraries(occt_foundation INTERFACE TKMesh TKBO TKPrim TKTopAlgo TKGeomAlgo TKBRep TKGeomBase TKG3d TKG2d TKMath TKernel)

# Spelling: the project's spelling layer (platform/Spelling) over Hunspell.
pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
