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

# A test program of every *.cpp in the given folder, discovered by CTest when the tests run.
function(domiq_add_test_program name folder)
  file(GLOB test_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT test_sources)
    return()
  endif()
  add_executable(${name} ${test_sources})
  domiq_common_settings(${name})
  target_link_libraries(${name} PRIVATE domiq_test_support ${ARGN})
  add_dependencies(${name} domiq_resources)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 120)
endfunction()
