# Helpers shared by the deliverables: every .cpp below a library folder (tests excluded) is part of it.
function(domiq_collect_sources out_var folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "^${folder}/tests/")
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

function(domiq_common_settings target)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  # Batched once every source of the folder has been added to the target.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL domiq_unity_batches [[${target}]])")
endfunction()

# The unity build: the target's sources are compiled in batches, each a generated file that includes its sources
# by their path inside the tree ("ZKModel/Plan/plan.cpp", found through the tree's include folder). CMake's own
# unity files name the sources by absolute path, so a clone in another folder never hits the compiler cache;
# these files read the same in every clone. Sources marked SKIP_UNITY_BUILD_INCLUSION, generated ones and those
# outside the tree are compiled alone.
function(domiq_unity_batches target)
  if(NOT DOMIQ_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  get_target_property(sources ${target} SOURCES)
  set(batch "")
  set(batches "")
  set(count 0)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(generated ${source} GENERATED)
    if(NOT path MATCHES "\\.cpp$" OR alone OR generated OR NOT path MATCHES "^${CMAKE_SOURCE_DIR}/")
      continue()
    endif()
    file(RELATIVE_PATH inside ${CMAKE_SOURCE_DIR} ${path})
    string(APPEND batch "#include \"${inside}\"\n")
    set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR count "${count} + 1")
    if(count EQUAL DOMIQ_UNITY_BATCH_SIZE)
      list(APPEND batches "${batch}")
      set(batch "")
      set(count 0)
    endif()
  endforeach()
  if(batch)
    list(APPEND batches "${batch}")
  endif()
  set(index 0)
  foreach(batch IN LISTS batches)
    set(unity_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/unity_${index}.cpp)
    # Rewritten only when its list changes, so a new configure run rebuilds nothing.
    file(CONFIGURE OUTPUT ${unity_file} CONTENT "${batch}")
    target_sources(${target} PRIVATE ${unity_file})
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()

# A test program of every *.cpp below the given folder, its suites discovered by CTest when the tests run.
# Tests of the X clipboard (files named *ClipboardTest.cpp) go into a program of their own whose tests run one
# at a time: the clipboard is one per display, and two processes using it at once wait for each other.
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
