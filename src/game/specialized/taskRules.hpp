#pragma once
// The task list's rules apart from any display: reading a row of the five parallel lists, the
// task's text, when it is done, removing the current row and the tasks a level-up generates.
// A record can hold anything, so every read takes damaged lists as "no such task" and every
// write leaves the rest of the record as it was.
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Random;
class Record;
}  // namespace eng

namespace game::tasks {

inline constexpr int kReward = 25;
inline constexpr int kTasksAdded = 3;
// From this level on every level-up appends generated tasks.
inline constexpr int kGeneratedFromLevel = 11;

struct Task {
    std::string task1;
    std::string task2;
    int reward = kReward;
    int target = 0;  // 0: shown without a count, done at the first count
    std::string type;
    bool operator==(const Task&) const = default;
};

// Row `i` of the five lists; nothing when any list is missing, too short or holds a value of the
// wrong kind there (a damaged row is never shown as a task).
[[nodiscard]] std::optional<Task> taskAt(const eng::Record& rec, int i);
// The first min(nrTask, 3) released rows that can be read.
[[nodiscard]] std::vector<Task> releasedTasks(const eng::Record& rec, int nrTask, int most = 3);

// "Place 0/1 Flower"; a task without a count is its `task1` alone.
[[nodiscard]] std::string taskText(const Task& t, int progress);
// The text the completion banner shows: the target in place of the progress.
[[nodiscard]] std::string doneText(const Task& t);
[[nodiscard]] bool reached(int progress, int target);

// Row 0 leaves all five lists; a list too short for it keeps what it has.
void removeFirstTask(eng::Record& rec);
void appendTasks(eng::Record& rec, const std::vector<Task>& added);

// The three tasks a level-up to `level` generates: the seven candidates shuffled by the game's
// one shuffle (seven draws), then one draw for k = round(3u) shared by all three.
[[nodiscard]] std::vector<Task> generatedTasks(int level, eng::Random& random);

}  // namespace game::tasks
