#include "device_analytics/AppRestarter.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"

namespace zeph {

void AppRestarter::RestartApp() {
    // Saved here and not only by the runner's flush hook: a restart asked for before the runner set its
    // hooks must not lose what the player did either.
    if (!engine::Prefs::Save()) {
        engine::log::Error("AppRestarter: the preference store could not be saved before the restart");
    }
    engine::log::Info("AppRestarter: restarting the app");
    engine::Application::Restart();
}

}  // namespace zeph
