# Small helpers shared by every CMakeLists of the project.
include(GoogleTest)

# bindery_library(name SOURCES ... LIBS ...): a static library whose headers are
# included from the repository root ("engine/core/Log.h").
function(bindery_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${BINDERY_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# bindery_test(name SOURCES ... LIBS ... [LABEL fast|e2e|slow] [TIMEOUT seconds]): a
# GoogleTest program registered with CTest, one CTest test per case. The label picks the
# set a developer runs (`ctest -L fast`); the timeout is per case. The program's main
# (tests/support/TestMain.cpp) sets the environment every case runs in, whoever starts it.
function(bindery_test name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL fast)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${BINDERY_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} bindery_test_main GTest::gtest)
  # NO_PRETTY_VALUES: a case is named by its suite's name generator, never by the bytes
  # of its parameter.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT})
endfunction()

# bindery_bench(name SOURCES ... LIBS ...): a Google Benchmark program (not run by CTest).
function(bindery_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${BINDERY_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds every immediate sub-folder of the current folder that has a CMakeLists.txt,
# so that modules can be added without touching a shared list.
function(bindery_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# bindery_game_library(name SOURCES ... LIBS ...): a game subsystem library; the
# content layer links every one of them.
function(bindery_game_library name)
  bindery_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY BINDERY_GAME_LIBS ${name})
endfunction()
