#pragma once
// AttributionTracker: the hook through which the game reports attribution events (ad starts, rewarded-ad
// counts, level rewards, by the names of TrackEventKeys). It forwards nothing yet: the calls stay in
// place so that an attribution back end can be attached here without touching the callers.

#include "QelUtils/Singleton.h"

#include <string_view>

namespace zeph {

class AttributionTracker : public Singleton<AttributionTracker> {
  public:
    void TrackEvent(std::string_view name);
    void TrackEvent(std::string_view name, std::string_view value);

  private:
    bool enabled_ = false;  // for the back end to come
};

}  // namespace zeph
