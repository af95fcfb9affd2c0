// A fuzz target is one LLVMFuzzerTestOneInput. In the fuzz build libFuzzer drives it; in every other build
// replay.cpp feeds it its corpus. Whatever is wrong and is no crash aborts, so that both keep the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace qm {

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Says what went wrong, and aborts.
[[noreturn]] void FuzzFinding(std::string_view what);

}  // namespace qm
