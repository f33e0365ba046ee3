#pragma once
// MyRandom: the game's one seedable random source (ranges, weighted picks, multi-picks, shuffles,
// splits). Seeded draws reproduce the subtractive generator below exactly, because the random levels
// beyond the level table are made from seeded draws. Unseeded (at creation and after ResetSeed) its
// seed comes from the engine's random source, so a run under --seed replays them as well.

#include "QelUtils/Geometry.h"
#include "QelUtils/Singleton.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zeph {

// Knuth's subtractive lagged-Fibonacci generator in its Numerical Recipes form. The seeding and drawing
// arithmetic wraps at 32 bits on purpose (the sequences depend on it); it is written with explicit
// modular arithmetic so that it is defined behaviour.
class SubtractiveGenerator {
  public:
    explicit SubtractiveGenerator(std::int32_t seed);
    // One raw draw in [0, 2147483647).
    std::int32_t Next();
    // A double in [0, 1).
    double Sample() { return Next() * (1.0 / 2147483647.0); }

  private:
    std::array<std::int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

class MyRandom : public Singleton<MyRandom> {
  public:
    MyRandom();

    static void SetSeed(std::int32_t speed);
    static void ResetSeed();
    static void Test();

    // [min, max); min > max is refused with a logged error and gives min without a draw.
    static int Range(int min, int max);
    static float Range(float min, float max);
    static bool Bool();
    static Vector2 Circle2D(float radius);
    static Vector2 Circle2D(float rMin, float rMax);
    static Vector2 RectCenter2D(float width, float height);
    static Vector3 Circle3D(float rMin, float rMax, Vector3 direction = {});

    // Empty gives T{} without a draw; one element gives it without a draw.
    template <class T>
    static T Array(const std::vector<T>& list) {
        return List(list);
    }
    template <class T>
    static T List(const std::vector<T>& list) {
        if (list.empty()) return T{};
        if (list.size() == 1) return list[0];
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(list.size())))];
    }
    template <class T>
    static T ListWeight(const std::vector<T>& list, const std::vector<int>& weights) {
        if (list.empty()) return T{};
        if (list.size() == 1) return list[0];
        const int count = static_cast<int>(list.size());
        int index = WeightIndex(weights, count);
        if (index < 0 || index >= count) index = count - 1;
        return list[static_cast<std::size_t>(index)];
    }
    template <class T>
    static std::vector<T> ListMult(const std::vector<T>& list, int count = 1) {
        if (list.size() < 2) return list;
        std::vector<T> work = list;
        std::vector<T> result;
        count = std::min(count, static_cast<int>(work.size()));
        for (int i = 0; i < count; ++i) {
            const auto index = static_cast<std::size_t>(Range(0, static_cast<int>(work.size())));
            result.push_back(std::move(work[index]));
            work.erase(work.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return result;
    }
    template <class T>
    static std::vector<T> ListMultWeight(const std::vector<T>& list, const std::vector<int>& weights,
                                         int count = 1) {
        std::vector<T> work = list;
        std::vector<int> workWeights = weights;
        if (work.size() < 2) return work;
        // A weight list shorter than the list: the missing weights count as 0.
        workWeights.resize(work.size(), 0);
        std::vector<T> result;
        count = std::min(count, static_cast<int>(work.size()));
        for (std::size_t i = 0; i < work.size();) {
            if (workWeights[i] == 100) {
                result.push_back(std::move(work[i]));
                work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
                workWeights.erase(workWeights.begin() + static_cast<std::ptrdiff_t>(i));
                --count;
            } else {
                ++i;
            }
        }
        for (int i = 0; i < count && !work.empty(); ++i) {
            const int size = static_cast<int>(work.size());
            int index = WeightIndex(workWeights, size);
            if (index < 0 || index >= size - 1) index = size - 1;
            result.push_back(std::move(work[static_cast<std::size_t>(index)]));
            work.erase(work.begin() + index);
            workWeights.erase(workWeights.begin() + index);
        }
        return result;
    }
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& inputList) {
        std::vector<T> work = inputList;
        std::vector<T> output;
        output.reserve(work.size());
        while (!work.empty()) {
            const auto index = static_cast<std::size_t>(Range(0, static_cast<int>(work.size())));
            T picked = work[index];
            work.erase(std::find(work.begin(), work.end(), picked));
            output.push_back(std::move(picked));
        }
        return output;
    }
    template <class T>
    static void ShuffleSelf(std::vector<T>& inputList) {
        inputList = Shuffle(inputList);
    }

    static int WeightIndex(const std::vector<int>& weights, int limitCount = 0);
    // Refuses (logged, empty result) a request for more values than [min, max) holds distinct non-zero
    // integers, which would otherwise draw forever.
    static std::vector<int> GetNoRepeatIdList(int size = 1, int min = 0, int max = 2147483647);
    static std::vector<int> SplitInt(int sum, int piece = 2);
    static std::vector<float> SplitFloat(float sum, int piece = 2);
    static std::string String(int codeLength);

  private:
    static SubtractiveGenerator& Gen() { return Instance().random_; }
    SubtractiveGenerator random_;
};

}  // namespace zeph
