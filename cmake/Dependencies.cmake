# Third-party libraries, found once for the whole tree.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(Boost 1.74 REQUIRED)

# libuuid: the random object identifiers.
pkg_check_modules(UUID REQUIRED IMPORTED_TARGET uuid)

set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
find_package(GLEW REQUIRED)

# CMake 3.25's FindwxWidgets has no imported target: wrap its variables in one.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS gl core base)
add_library(wx INTERFACE)
target_include_directories(wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx INTERFACE ${wxWidgets_LIBRARIES})

find_package(GTest REQUIRED)
include(GoogleTest)
