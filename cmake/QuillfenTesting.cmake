include(GoogleTest)

# A GoogleTest program and its cases, each registered with ctest as a test of its own.
#
#   quillfen_add_test_suite(<name> SOURCES <files>... LIBRARIES <targets>...
#                           [PROPERTIES <test properties>...])
#
# Parameterised cases are named by their index, not by their printed value, so the names stay
# short; the case structs' PrintTo makes a failure say which case it was.
function(quillfen_add_test_suite name)
  cmake_parse_arguments(PARSE_ARGV 1 suite "" "" "SOURCES;LIBRARIES;PROPERTIES")
  if(suite_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quillfen_add_test_suite: unknown arguments ${suite_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${name} ${suite_SOURCES})
  target_link_libraries(${name} PRIVATE ${suite_LIBRARIES})
  set(properties)
  if(suite_PROPERTIES)
    set(properties PROPERTIES ${suite_PROPERTIES})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()

# A run of a program that passes only on its exact exit status, standard output and standard
# error (each without its final line break; output not given must be empty).
#
#   quillfen_add_program_test(<name> STATUS <n> [STDOUT <text>] [STDERR <text>]
#                             COMMAND <program> <arguments>...)
function(quillfen_add_program_test name)
  cmake_parse_arguments(PARSE_ARGV 1 run "" "STATUS;STDOUT;STDERR" "COMMAND")
  if(run_UNPARSED_ARGUMENTS OR NOT DEFINED run_STATUS OR NOT run_COMMAND)
    message(FATAL_ERROR "quillfen_add_program_test(${name}): needs STATUS and COMMAND")
  endif()
  add_test(NAME ${name}
           COMMAND ${PROJECT_SOURCE_DIR}/tests/support/expect_run.sh ${run_STATUS}
                   "${run_STDOUT}" "${run_STDERR}" -- ${run_COMMAND})
endfunction()
