# Lists the test suites of one test program and writes a ctest file with one test per suite, each
# run in one process of the program. One process per test case would start the sanitized program
# some 800 times, which took more of the run than the tests themselves.
# Called after each build of the program with TEST_PROGRAM, AREA (its folder, which names its
# tests: frame/Driver), CTEST_FILE and WORKING_DIR.
execute_process(COMMAND ${TEST_PROGRAM} --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE listed ERROR_VARIABLE errors)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed: ${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
foreach(line IN LISTS lines)
  # A suite's line starts at the margin and ends its name with a dot; its cases are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${AREA}/${suite}")
    string(APPEND content
      "add_test([=[${name}]=] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([=[${name}]=] PROPERTIES TIMEOUT 300 WORKING_DIRECTORY [==[${WORKING_DIR}]==])\n")
  endif()
endforeach()
file(WRITE ${CTEST_FILE} "${content}")
