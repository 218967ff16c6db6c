#pragma once

// How much memory a piece of work takes: run in a child, the growth of its peak
// resident size over what it held at the start.

#include <cstdio>
#include <functional>
#include <string>

#include "child_process.h"

namespace musictidy::testing {

// A sanitizer's shadow memory and quarantine say nothing about the program's own use.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kMemoryMeasured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
inline constexpr bool kMemoryMeasured = false;
#else
inline constexpr bool kMemoryMeasured = true;
#endif
#else
inline constexpr bool kMemoryMeasured = true;
#endif

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when unknown.
inline long StatusKilobytes(const std::string& field) {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    long value = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        const std::string text(line);
        if (text.rfind(field + ":", 0) == 0) {
            value = std::stol(text.substr(field.size() + 1));
            break;
        }
    }
    std::fclose(status);
    return value;
}

struct MeasuredRun {
    std::string answer;        // what the work returned
    long peak_growth_kb = -1;  // -1 when the system does not say
};

// Runs `work` in a child and measures its peak memory above its starting size.
inline MeasuredRun RunMeasured(const std::function<std::string()>& work) {
    const ChildOutcome outcome = RunInChild([&] {
        const long start = StatusKilobytes("VmRSS");
        std::string answer = work();
        const long peak = StatusKilobytes("VmHWM");
        const long growth = !kMemoryMeasured || start < 0 || peak < 0 ? -1 : peak - start;
        return std::to_string(growth) + "\n" + answer;
    });
    if (!outcome.finished) {
        return {"(failed) " + outcome.text, -1};
    }
    const auto line_end = outcome.text.find('\n');
    return {outcome.text.substr(line_end + 1), std::stol(outcome.text.substr(0, line_end))};
}

}  // namespace musictidy::testing
