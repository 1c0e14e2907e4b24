#pragma once
// The one thread that saves records, so a frame that changes a record never waits on the disk.
#include "engine/store/FileSystem.hpp"
#include "engine/store/RecordFile.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <thread>

namespace eng {

class RecordWriter {
public:
    // `fs` must outlive the writer.
    explicit RecordWriter(FileSystem& fs);
    // Saves what is still queued before the thread ends.
    ~RecordWriter() = default;
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // Queues a save; a save of the same file not yet started is replaced, since only the
    // newest content matters. Never waits for the disk.
    void submit(const RecordPaths& paths, std::string bytes);
    // Blocks until the queue is empty; true when every save since the last call landed.
    bool waitIdle();

private:
    struct Job {
        RecordPaths paths;
        std::string bytes;
    };

    void run(const std::stop_token& stop);
    void save(const Job& job);

    FileSystem& fs_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool failedSinceWait_ = false;
    // Writer thread only: files whose last save failed, so a full disk is reported once and
    // not on every frame that retries.
    std::set<std::filesystem::path> failing_;
    std::jthread thread_;  // last: it must stop before the members it uses go away
};

}  // namespace eng
