# qm_add_subdirs(a b c): adds each listed sub-folder that has a CMakeLists.txt.
function(qm_add_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# qm_test(NAME sources... LIBS libs...): one GoogleTest binary registered with CTest.
function(qm_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE QM_ASSET_DIR="${QM_ASSET_DIR}"
                                             QM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QM_ASSET_DIR=${QM_ASSET_DIR}")
endfunction()

# qm_bench(NAME sources... LIBS libs...): one Google Benchmark binary (not run by CTest).
function(qm_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE QM_ASSET_DIR="${QM_ASSET_DIR}")
endfunction()
