# Helpers shared by every target of the tree.

# Adds every folder under ROOT that holds a CMakeLists.txt. Such folders are leaves:
# a target folder never holds another target folder.
function(bf_add_leaf_directories root)
  file(GLOB_RECURSE lists RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/${root}/*CMakeLists.txt)
  list(FILTER lists EXCLUDE REGEX "node_modules/")
  list(SORT lists)
  foreach(list_file ${lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# bf_library(NAME [DEPS ...]): a library from every .cpp below the current folder, static, or
# shared with BF_SHARED_MODULES.
function(bf_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(sources)
    if(BF_SHARED_MODULES)
      add_library(${name} SHARED ${sources})
      # Nothing is exported by hand; without the export define the objects are the same for both links.
      set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    else()
      add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# bf_test(NAME LABEL label [DEPS ...] [ONLY subdir...] [EXCLUDE subdir...]): one GoogleTest
# executable from every .cpp below the current folder (or only below, or not below, the given
# subfolders), registered with ctest under the area label.
function(bf_test name)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS;ONLY;EXCLUDE" ${ARGN})
  find_package(GTest REQUIRED)
  if(ARG_ONLY)
    set(sources "")
    foreach(only ${ARG_ONLY})
      file(GLOB_RECURSE only_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${only}/*.cpp)
      list(APPEND sources ${only_sources})
    endforeach()
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
  endforeach()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE BF_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL} DISCOVERY_TIMEOUT 120)
endfunction()

# bf_bench(NAME [DEPS ...]): one Google Benchmark executable; built, never run by ctest.
function(bf_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE BF_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# bf_fuzz(NAME SOURCE [DEPS ...]): one libFuzzer target (clang, BF_FUZZ=ON).
function(bf_fuzz name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY BF_FUZZ_TARGETS ${name})
endfunction()
