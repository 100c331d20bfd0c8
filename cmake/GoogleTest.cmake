# GoogleTest from the sources Debian installs, so the cross build gets its own copy.
set(TESSAN_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest source tree")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${TESSAN_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
include(GoogleTest)

# tessan_add_test(name SOURCES ... LIBS ...)
# The tests of a program named *_gmp_test or *_mpfr_test carry the label "oracle", so
# that ctest reports (and run-tests counts) how many differential tests ran.
function(tessan_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main tessan_warnings)
  set(labels unit)
  if(name MATCHES "_(gmp|mpfr)_test$")
    set(labels oracle)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS ${labels}
    ENVIRONMENT "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;WINEDEBUG=-all")
endfunction()

# One test program per *_test.cpp in the calling folder, linked with LIBS; the stems
# listed after EXCLUDE are left to the caller.
# Files ending in _gmp_test.cpp or _mpfr_test.cpp use an oracle library and are
# built only where it was found (natively).
function(tessan_glob_tests prefix)
  cmake_parse_arguments(G "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(f ${files})
    get_filename_component(stem ${f} NAME_WE)
    if(stem IN_LIST G_EXCLUDE)
      continue()
    endif()
    set(libs ${G_LIBS})
    if(stem MATCHES "_mpfr_test$")
      if(NOT TESSAN_MPFR OR NOT TESSAN_GMP)
        continue()
      endif()
      list(APPEND libs ${TESSAN_MPFR} ${TESSAN_GMP})
    elseif(stem MATCHES "_gmp_test$")
      if(NOT TESSAN_GMP)
        continue()
      endif()
      list(APPEND libs ${TESSAN_GMP})
    endif()
    tessan_add_test(${prefix}_${stem} SOURCES ${f} LIBS ${libs})
  endforeach()
endfunction()
