#pragma once
// The one entry point every fuzz target defines, as libFuzzer calls it. The same
// function runs under libFuzzer (clang, -DBINDERY_FUZZ=ON) and under ReplayMain.cpp,
// which feeds it every file of a seed corpus as an ordinary test with any compiler.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
