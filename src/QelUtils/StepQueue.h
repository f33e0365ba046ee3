#pragma once
// StepQueue: a queue of steps run one after another over frames; each step decides when it is complete
// (at once, after a delay, or after timed work of its own). The queue advances only through Tick(dt),
// one call per frame, so it runs under any clock: the engine's frame loop or a test's stepped one.
// A step runs in the frame its predecessor was seen complete, and never in the same frame as the step
// before it. In the running game a StepQueueRunner component ticks a queue once a frame: Global() has
// one of its own, and Get(component) puts one on a component's object.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace zeph::engine {
class Component;
}

namespace zeph {

class StepQueue {
  public:
    class CheckCommand {
      public:
        using Action = std::function<void(CheckCommand&)>;
        // Timed work: called once per frame with the frame time until it returns true.
        using Routine = std::function<bool(float dt)>;

        // Runs the action, or completes the step when it has none.
        void DoAction();
        void Complete() { isComplete = true; }
        void DelayComplete(float time);
        void StartRoutine(Routine routine);
        // Completes the step and cancels the rest of the queue.
        void Break() {
            isComplete = true;
            isBreak = true;
        }

        StepQueue* windowQueue = nullptr;
        bool isComplete = false;
        bool isBreak = false;
        Action action;

      private:
        friend class StepQueue;
        void Advance(float dt);

        float delayLeft_ = -1;
        std::vector<Routine> routines_;
    };

    using Action = CheckCommand::Action;

    // The shared queue. Every use makes sure a persistent object "[StepQueue]" ticks it once a frame (the
    // first use makes that object, and the first use after the world was reset makes it again).
    static StepQueue& Global();
    // The queue ticked by a StepQueueRunner on `component`'s object, added there when missing; it is
    // independent of Global and freezes while that object is inactive.
    static StepQueue& Get(engine::Component& component);

    StepQueue& Push(Action act);
    StepQueue& Push(const std::vector<Action>& acts);
    // Starts a run over the queue; its first step runs at once.
    StepQueue& DoCommand();
    // Empties the queue; a step already started keeps running.
    void Clear() { actionList_.clear(); }
    // Empties the queue and ends the run.
    void Stop();
    // Freezes the run where it waits. Resume continues it with its next step (in the next frame): the
    // wait that was pending at Pause is dropped, so a step left unfinished no longer holds the queue.
    // Timed work of a step keeps its own time either way.
    void Pause() {
        if (run_ != RunState::Idle) paused_ = true;
    }
    void Resume();

    // One frame.
    void Tick(float dt);

    [[nodiscard]] bool Running() const { return run_ != RunState::Idle; }
    [[nodiscard]] std::size_t Count() const { return actionList_.size(); }

  private:
    enum class RunState { Idle, NextStep, WaitStep };

    void TakeNextStep();

    std::deque<std::shared_ptr<CheckCommand>> actionList_;
    std::shared_ptr<CheckCommand> current_;
    // Steps whose delays or routines still run, the current one included.
    std::vector<std::shared_ptr<CheckCommand>> timed_;
    RunState run_ = RunState::Idle;
    bool paused_ = false;
};

}  // namespace zeph
