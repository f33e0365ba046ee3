#pragma once
// AppRestarter: starts the game anew from its first scene, as the restart window does once the ad SDK
// keys have changed. The preference store is saved first; in a window the program then runs again with
// the same arguments, and headless the run ends with the exit code "app.restartExitCode" for whatever
// runs it to start it again (engine/platform/Application).

namespace zeph {

class AppRestarter {
  public:
    static void RestartApp();
};

}  // namespace zeph
