#include "platform/clock_text.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace musictidy {

namespace {

std::tm Utc(std::time_t time) {
    std::tm parts{};
#ifdef _WIN32
    gmtime_s(&parts, &time);
#else
    gmtime_r(&time, &parts);
#endif
    return parts;
}

std::tm Local(std::time_t time) {
    std::tm parts{};
#ifdef _WIN32
    localtime_s(&parts, &time);
#else
    localtime_r(&time, &parts);
#endif
    return parts;
}

// Minutes east of UTC, from the two broken-down forms of one moment.
int OffsetMinutes(const std::tm& local, const std::tm& utc) {
    int days = local.tm_yday - utc.tm_yday;
    if (local.tm_year != utc.tm_year) {
        days = local.tm_year > utc.tm_year ? 1 : -1;  // the moment straddles New Year
    }
    return ((days * 24 + local.tm_hour - utc.tm_hour) * 60) + local.tm_min - utc.tm_min;
}

}  // namespace

RunTimeTexts RunTimeTextsAt(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count() %
        1000;
    const std::tm utc = Utc(seconds);
    const std::tm local = Local(seconds);
    const int offset = OffsetMinutes(local, utc);
    const int size = offset < 0 ? -offset : offset;
    char sortable[64];
    std::snprintf(sortable, sizeof sortable, "%04d%02d%02dT%02d%02d%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis < 0 ? 0 : millis));
    char readable[64];
    std::snprintf(readable, sizeof readable, "%04d-%02d-%02d %02d:%02d:%02d %c%02d:%02d",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, offset < 0 ? '-' : '+', size / 60, size % 60);
    return {sortable, readable};
}

RunTimeTexts RunTimeNow() {
    return RunTimeTextsAt(std::chrono::system_clock::now());
}

}  // namespace musictidy
