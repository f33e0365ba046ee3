#include "device_analytics/AttributionTracker.h"

namespace zeph {

void AttributionTracker::TrackEvent(std::string_view name) {
    (void)name;
    (void)enabled_;
}

void AttributionTracker::TrackEvent(std::string_view name, std::string_view value) {
    (void)name;
    (void)value;
}

}  // namespace zeph
