#pragma once
// Activity: what the device-information plugin reads of the app through its activity (package name and
// version). The app sets the current one at start-up.

#include <string>

namespace zeph::platform {

struct Activity {
    std::string packageName;
    int versionCode = 0;
    std::string versionName;

    // The activity the app set at start-up; an empty one before.
    static Activity Current();
    static void SetCurrent(Activity activity);
};

}  // namespace zeph::platform
