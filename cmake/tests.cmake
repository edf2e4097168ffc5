find_package(GTest REQUIRED)
include(GoogleTest)

ashfall_sources(test_sources tests)
add_executable(ashfall_tests ${test_sources})
target_include_directories(ashfall_tests PRIVATE tests)
target_link_libraries(ashfall_tests PRIVATE ashfall_driver ashfall_campaign ashfall_fuzzed_readers ashfall_libraries GTest::gmock GTest::gtest_main)
add_dependencies(ashfall_tests ashfall drive)
target_precompile_headers(ashfall_tests PRIVATE ${ASHFALL_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
# Tests spend their time in the game's code, not their own, and compile twice as fast this way.
target_compile_options(ashfall_tests PRIVATE -O0)

# A process for each test lets ctest run them side by side; they pass in one process as well.
gtest_discover_tests(ashfall_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
