# Run by CTest before the tests (see domiq_make_test_program): asks a test program for its tests and adds one
# CTest test for each of its test suites, so that one process runs every test of a suite. The list is made again
# only when the program (or this script) is newer than it.
#   TEST_PROGRAM  the test program       LIST_FILE  the CTest file to write and include
#   PROPERTIES    "name value" pairs set on every suite's test
#   RESULTS_DIR   where each suite writes its test results (GoogleTest XML), which test.sh adds up
if(NOT EXISTS "${TEST_PROGRAM}")
  add_test("${TEST_PROGRAM}_NOT_BUILT" "${TEST_PROGRAM}")
  return()
endif()
# Suites that press keys and move the mouse of the shared virtual display run alone: a window of another test
# under the pointer would take their input.
set(suites_with_simulated_input FrameWindowTest)
if(NOT EXISTS "${LIST_FILE}" OR "${TEST_PROGRAM}" IS_NEWER_THAN "${LIST_FILE}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${LIST_FILE}")
  execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
                  OUTPUT_VARIABLE listing RESULT_VARIABLE listed TIMEOUT 60)
  if(NOT listed EQUAL 0)
    message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed (${listed}):\n${listing}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(content "")
  foreach(line IN LISTS lines)
    # A suite line starts in the first column and ends with a dot (typed and parameterised suites carry a
    # comment after it); the indented lines below it are its tests.
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      string(REPLACE "/" "_" result_name "${suite}")
      string(APPEND content "add_test([==[${suite}]==] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==]"
                            " [==[--gtest_output=xml:${RESULTS_DIR}/${result_name}.xml]==])\n")
      string(APPEND content "set_tests_properties([==[${suite}]==] PROPERTIES ${PROPERTIES})\n")
      list(FIND suites_with_simulated_input "${suite}" simulated_input_at)
      if(NOT simulated_input_at EQUAL -1)
        string(APPEND content "set_tests_properties([==[${suite}]==] PROPERTIES RUN_SERIAL TRUE)\n")
      endif()
    endif()
  endforeach()
  file(WRITE "${LIST_FILE}" "${content}")
endif()
include("${LIST_FILE}")
