# Every target of ours compiles with the same warning set; a warning is a bug.
add_library(quiz_warnings INTERFACE)
target_compile_options(quiz_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# quiz_library(name SOURCES... DEPS...): one static library per folder.
function(quiz_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE quiz_warnings)
endfunction()

# quiz_test_suite(name LABEL label DEPS...): one GoogleTest binary per folder of tests/.
function(quiz_test_suite name)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quiz_testing GTest::gtest_main GTest::gmock quiz_warnings)
  gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL} DISCOVERY_TIMEOUT 60
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
