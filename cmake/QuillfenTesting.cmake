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
