#pragma once
// ProgramStart: what the program's start hook does once the engine runs, before the first scene: the
// records kept as JSON go to the engine's store, the flush registry is installed, texts take the start
// language's font, GameStartup runs, and every scene and the screen services are registered. The program
// and the tests that run it through the engine's runner call the same function.

namespace zeph {

class ProgramStart {
  public:
    static void Run();
};

}  // namespace zeph
