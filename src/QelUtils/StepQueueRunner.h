#pragma once
// StepQueueRunner: ticks a StepQueue once a frame with the frame's scaled time, from its Update. The
// shared queue's runner lives on the persistent object "[StepQueue]"; StepQueue::Get puts runners with
// queues of their own on other objects.

#include "QelUtils/StepQueue.h"
#include "engine/core/Component.h"

#include <string_view>

namespace zeph {

class StepQueueRunner : public engine::ComponentT<StepQueueRunner> {
  public:
    static constexpr std::string_view kTypeName = "StepQueue";

    StepQueueRunner() = default;
    // A copy runs a fresh queue of its own: steps belong to the queue they were pushed on.
    StepQueueRunner(const StepQueueRunner& other) : ComponentT(other) {}

    void Update() override;

    [[nodiscard]] StepQueue& Queue() { return drivesGlobal_ ? StepQueue::Global() : own_; }
    [[nodiscard]] bool DrivesGlobal() const { return drivesGlobal_; }

  private:
    friend class StepQueue;
    bool drivesGlobal_ = false;
    StepQueue own_;
};

}  // namespace zeph
