#pragma once
// What the board and the game flow use of the player's saved progress, the seven-day sign-in record and
// the daily tasks, as interfaces: the progress subsystem implements them, and until it is wired in the
// in-memory stand-in InMemoryProgress serves them with exactly the effects the board relies on. Reached
// through GameServices (and GameContext).

#include "board/PropType.h"

namespace zeph {

// Daily task kinds: the board counts passed levels and gathered balls; the task table reads them all.
enum class TaskType : int { other = 0, logIn = 1, passLevel = 2, onLine = 3, gatherBall = 4, advAward = 5 };

// The saved game record (DataSaveManager).
class IDataSave {
  public:
    virtual ~IDataSave() = default;
    // Creates an empty record when none is held, then loads the stored one.
    virtual void Init() = 0;
    // Saves the record when it is marked dirty, clearing the mark.
    virtual void SaveIfDirty() = 0;
    // The highest level index reached.
    [[nodiscard]] virtual int GetLv() const = 0;
    virtual void SetLv(int level) = 0;
    // Keeps the larger of the stored and the given stars of a level; dirty only when it stored.
    virtual void SetLevelStars(int level, int stars) = 0;
    // The stored count; an absent entry is made with 0.
    virtual int GetPropCount(PropType prop) = 0;
    // Ignored for Other, and for a negative count on the free-prop level; else adds, marks dirty and,
    // with notify, dispatches "PropData_Dirty".
    virtual void AddProp(PropType prop, int count, bool notify) = 0;
    // True on the free-prop level or when the stored count is above 0.
    [[nodiscard]] virtual bool HasProp(PropType prop) = 0;
    [[nodiscard]] virtual bool IsFirstGame() const = 0;
    virtual void ClearFirstGame() = 0;
};

// The sign-in record (TimeRecord).
class ISignInRecord {
  public:
    virtual ~ISignInRecord() = default;
    virtual void Init() = 0;
    virtual void CheckSave() = 0;
    [[nodiscard]] virtual bool IsSignedToday() const = 0;
    [[nodiscard]] virtual bool IsFirstLoginToday() const = 0;
};

// The daily task record (TaskManager).
class IDailyTasks {
  public:
    virtual ~IDailyTasks() = default;
    virtual void Load() = 0;
    // A fresh record for a new day, marked dirty.
    virtual void Reset() = 0;
    // Adds the frame time to the online time and saves the record when dirty.
    virtual void Tick(float deltaTime) = 0;
    virtual void AddProgress(TaskType type) = 0;
};

}  // namespace zeph
