# Helpers shared by the deliverables: every .cpp below a library folder (tests excluded) is part of it.
function(domiq_collect_sources out_var folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "^${folder}/tests/")
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

function(domiq_common_settings target)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# A test program of every *.cpp below the given folder, its suites discovered by CTest when the tests run. Tests of the X
# clipboard (files named *ClipboardTest.cpp) go into a program of their own whose tests run one at a time: the
# clipboard is one per display, and two processes using it at once wait for each other.
function(domiq_add_test_program name folder)
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(clipboard_sources ${test_sources})
  list(FILTER clipboard_sources INCLUDE REGEX "ClipboardTest\\.cpp$")
  list(FILTER test_sources EXCLUDE REGEX "ClipboardTest\\.cpp$")
  domiq_make_test_program(${name} "${test_sources}" "" ${ARGN})
  domiq_make_test_program(${name}Clipboard "${clipboard_sources}" "RESOURCE_LOCK;x11_clipboard" ${ARGN})
endfunction()

function(domiq_make_test_program name sources extra_properties)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  domiq_common_settings(${name})
  target_link_libraries(${name} PRIVATE domiq_test_support ${ARGN})
  add_dependencies(${name} domiq_resources)
  domiq_discover_test_suites(${name} "TIMEOUT;300;${extra_properties}")
endfunction()

# One CTest test for each test suite of the program, listed when CTest starts (so building runs no test program).
# A process start costs more than most tests, so a suite's tests share one process; a failure still names the
# failing tests in the output.
function(domiq_discover_test_suites name properties)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  string(REPLACE ";" " " property_pairs "${properties}")
  string(CONCAT content
    "set(TEST_PROGRAM [==[$<TARGET_FILE:${name}>]==])\n"
    "set(LIST_FILE [==[${list_file}]==])\n"
    "set(PROPERTIES [==[${property_pairs}]==])\n"
    "set(RESULTS_DIR [==[${CMAKE_BINARY_DIR}/test-results/${name}]==])\n"
    "include([==[${CMAKE_SOURCE_DIR}/cmake/DomiqTestSuites.cmake]==])\n")
  file(GENERATE OUTPUT ${include_file} CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
