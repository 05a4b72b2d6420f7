/*
 * Runs posted jobs on one thread, which the destructor stops with a last job, so those queued
 * before it still run.
 */
#include "platform/voice/worker.h"

namespace mg::voice {

Worker::Worker() : thread_([this] { run(); }) {}

Worker::~Worker() {
    post([this] { ending_ = true; });
    thread_.join();
}

void Worker::post(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

void Worker::run() {
    while (!ending_) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !jobs_.empty(); });
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Released before the job runs, so that a job can itself post.
        lock.unlock();
        job();
    }
}

}  // namespace mg::voice
