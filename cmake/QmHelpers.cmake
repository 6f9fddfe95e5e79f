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
  target_link_libraries(${name} PRIVATE ${T_LIBS} engine_heap GTest::gtest GTest::gtest_main GTest::gmock)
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
  target_link_libraries(${name} PRIVATE ${B_LIBS} engine_heap benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE QM_ASSET_DIR="${QM_ASSET_DIR}")
endfunction()

# qm_game_library(NAME DIR LIBS...): a static library of every .cpp under DIR
# (an interface library while DIR has none yet).
function(qm_game_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_compile_definitions(${name} PRIVATE QM_ASSET_DIR="${QM_ASSET_DIR}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# qm_test_dir(NAME LIBS...): one GoogleTest binary of every .cpp under the
# current folder.
function(qm_test_dir name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    qm_test(${name} SOURCES ${srcs} LIBS ${ARGN})
  endif()
endfunction()

# qm_bench_dir(LIBS...): one benchmark program per .cpp in the current folder,
# named bench_<file>.
function(qm_bench_dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(src ${srcs})
    get_filename_component(stem ${src} NAME_WE)
    qm_bench(bench_${stem} SOURCES ${src} LIBS ${ARGN})
  endforeach()
endfunction()
