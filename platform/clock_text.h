#pragma once

#include <chrono>
#include <string>

namespace musictidy {

// The moment a run starts, written two ways.
struct RunTimeTexts {
    std::string sortable;  // UTC, "20261215T123456.789Z": file names sort by time
    std::string local;     // local time, "2026-12-15 21:34:56 +09:00": for people
};

// The texts of a given moment, and of now.
RunTimeTexts RunTimeTextsAt(std::chrono::system_clock::time_point moment);
RunTimeTexts RunTimeNow();

}  // namespace musictidy
