/*
 * Saves files one at a time on a background thread. submit() queues a job and wakes run(), which
 * writes it with mutex_ released, so submit() is not held up by a save in progress. waitIdle()
 * reads the outcome through busy_ and failedSinceWait_, which mutex_ guards along with queue_.
 */
#include "engine/store/RecordWriter.hpp"

#include <algorithm>
#include <exception>
#include <iostream>

namespace eng {

RecordWriter::RecordWriter(FileSystem& fs)
    : fs_(fs), thread_([this](const std::stop_token& stop) { run(stop); }) {}

void RecordWriter::submit(const RecordPaths& paths, std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        // A replaced job keeps its place in the queue. One that run() has already taken is not
        // found here, so newer bytes are written after it.
        const auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) {
            return job.paths.main == paths.main;
        });
        if (queued != queue_.end())
            queued->bytes = std::move(bytes);
        else
            queue_.push_back({paths, std::move(bytes)});
    }
    wake_.notify_one();
}

bool RecordWriter::waitIdle() {
    std::unique_lock lock(mutex_);
    // run() pops a job before saving it, so an empty queue alone could mean a write is still going
    // on.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    const bool ok = !failedSinceWait_;
    failedSinceWait_ = false;
    return ok;
}

void RecordWriter::run(const std::stop_token& stop) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // Once asked to stop, the queue is still drained: these are the saves made at exit.
            wake_.wait(lock, stop, [this] { return !queue_.empty(); });
            // The wait ends with an empty queue only after a stop request.
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
        }
        save(job);
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        idle_.notify_all();
    }
}

void RecordWriter::save(const Job& job) {
    RecordSave result;
    try {
        result = saveRecordFile(fs_, job.paths, job.bytes);
    } catch (const std::exception& e) {
        // An exception escaping this thread would end the game; a lost save must not.
        result = {false, e.what()};
    }
    if (result.ok) {
        // Forgetting the file lets its next failure be printed again.
        failing_.erase(job.paths.main);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        failedSinceWait_ = true;
    }
    if (failing_.insert(job.paths.main).second)
        std::cerr << ("record store: could not save " + job.paths.main.string() + ": " +
                      result.problem + "\n");
}

}  // namespace eng
