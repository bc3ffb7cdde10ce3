# The web build (emcmake cmake): WebGL 2, Web Audio, the browser's storage. Nothing
# comes from emscripten's ports, which would be downloaded on first use: header-only
# libraries are taken from Debian's /usr/include through a folder of links, so that
# no other system header can leak into the WebAssembly build.
set(BINDERY_WEB ON)

set(BINDERY_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${BINDERY_WEB_INCLUDE}")
foreach(lib nlohmann stb)
  if(NOT EXISTS "/usr/include/${lib}")
    message(FATAL_ERROR "The web build needs /usr/include/${lib} (run scripts/setup)")
  endif()
  file(CREATE_LINK "/usr/include/${lib}" "${BINDERY_WEB_INCLUDE}/${lib}" SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${BINDERY_WEB_INCLUDE}")
add_library(bindery_stb INTERFACE)
target_include_directories(bindery_stb SYSTEM INTERFACE "${BINDERY_WEB_INCLUDE}")
# No threads on the web build (they would need cross-origin isolation, which a phone
# on plain http cannot have): every std::thread fails to start, and each caller already
# does its work in place when that happens.
add_library(Threads::Threads INTERFACE IMPORTED)

# The code catches exceptions (JSON parsing, failed thread starts).
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=0)
add_link_options(-sDISABLE_EXCEPTION_CATCHING=0)

# The C++20 library pieces emscripten's libc++ lacks.
add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/web/Compat.h")
