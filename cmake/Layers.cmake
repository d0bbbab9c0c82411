# mk_layer(name DIR dir... DEPS target...)
# Builds every .cpp below the given source folders into the library mk_<name>.
# Globbing (re-checked at build time) lets a new file join its layer without
# editing this file; the include root is src/ for every layer.
function(mk_layer name)
  cmake_parse_arguments(L "" "" "DIR;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${L_DIR})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$")
  # An empty layer still needs a translation unit to be a static library.
  set(placeholder ${CMAKE_BINARY_DIR}/layers/mk_${name}_layer.cpp)
  if(NOT EXISTS ${placeholder})
    file(WRITE ${placeholder} "// The ${name} layer's anchor translation unit.\n")
  endif()
  add_library(mk_${name} STATIC ${sources} ${placeholder})
  target_include_directories(mk_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(mk_${name} PUBLIC ${L_DEPS})
endfunction()

# mk_test_suite(name DIR dir... DEPS target...)
# One GoogleTest executable per layer, its cases discovered by CTest.
function(mk_test_suite name)
  cmake_parse_arguments(T "" "" "DIR;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${T_DIR})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  # mk_testsupport brings the main (a private home per process).
  target_link_libraries(test_${name} PRIVATE ${T_DEPS} mk_testsupport GTest::gtest GTest::gmock)
  # MK_TEST_HOME: the watched home of a ctest run (tests/CMakeLists.txt).
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 30
    PROPERTIES ENVIRONMENT
      "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;HOME=${MK_TEST_HOME};XDG_DATA_HOME=${MK_TEST_HOME}/.local/share"
      FIXTURES_REQUIRED mk_test_home)
endfunction()
