/*
 * Runs all transfers on one thread through curl's multi interface. Other threads only queue a job
 * or set its cancel flag, then wake the loop. Each round takes the queued jobs, drops the
 * cancelled ones, lets curl move data, reports what has finished and sleeps until there is more to
 * do. A Transfer owns the curl handle, headers and partial file of one job, and reports through
 * the job's callback.
 */
#include "platform/net/http_worker.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <signal.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <list>
#include <utility>

namespace mg::net {
namespace {

constexpr long kMaxRedirects = 10;
// Only the longest sleep: socket activity, curl's own timers and wake() end it sooner.
constexpr int kIdleMs = 60'000;

// One job's curl handle, and the body so far.
class Transfer {
public:
    Transfer(CURLM* multi, std::shared_ptr<HttpJob> job) : multi_(multi), job_(std::move(job)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The handle leaves the multi before it is freed, and the header list goes after the handle
    // that points to it. A file that was kept has no partial name left, so nothing of it is
    // removed here.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
        discardFile();
    }

    bool owns(const CURL* easy) const { return easy == easy_; }
    bool cancelled() const { return job_->cancelled; }

    // False where it has already failed.
    bool begin(const std::string& caFile) {
        const char* url = job_->url.c_str();
        if (strncasecmp(url, "http://", 7) != 0 && strncasecmp(url, "https://", 8) != 0) {
            return fail(HttpFailure::Connection, "the address is neither http nor https");
        }
        if (!addHeaders()) return fail(HttpFailure::Connection, "a header holds a line break");
        if (!job_->file.empty() && !openFile()) return fail(HttpFailure::File, "the file could not be made");

        set(CURLOPT_URL, url);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_PROXY, "");  // the WebSocket of the same session would not take one either
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // or cancelling waits for a name look-up to end
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
        set(CURLOPT_WRITEDATA, this);
        // The given file replaces the default certificates: without the null path, curl could look
        // in its built-in directory as well.
        if (!caFile.empty()) {
            set(CURLOPT_CAINFO, caFile.c_str());
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        // Curl does not copy this body but reads it from the job, which the transfer keeps alive.
        // The explicit size lets a body with zero bytes in it go out whole.
        if (job_->postBody) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job_->postBody->size()));
            set(CURLOPT_POSTFIELDS, job_->postBody->data());
        }
        return curl_multi_add_handle(multi_, easy_) == CURLM_OK || fail(HttpFailure::Connection, "out of resources");
    }

    // The size check comes first, because stopping an oversized body also reaches here as a write
    // error. Any other write error with a file open means that the disk took less than it was
    // given.
    void complete(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        result_.status = static_cast<int>(status);
        if (tooLarge_) {
            fail(HttpFailure::TooLarge, "the answer is too large");
        } else if (code != CURLE_OK) {
            fail(code == CURLE_WRITE_ERROR && file_ ? HttpFailure::File : HttpFailure::Connection,
                 curl_easy_strerror(code));
        } else if (status < 200 || status > 299) {
            fail(HttpFailure::Status, fmt::format("HTTP status {}", status));
        } else if (file_ && !keepFile()) {
            fail(HttpFailure::File, "the file could not be stored");
        } else {
            job_->onDone(std::move(result_));
        }
    }

    // Reports the failure and returns false, so that callers can return it directly. Only a status
    // failure keeps its body, which may explain the error. The result is moved out, so this must
    // be the transfer's last report.
    bool fail(HttpFailure failure, std::string error) {
        discardFile();
        if (failure != HttpFailure::Status) result_.body.clear();
        result_.failure = failure;
        result_.error = std::move(error);
        job_->onDone(std::move(result_));
        return false;
    }

private:
    // The value passes through C varargs, so its type must be exactly what the option reads: 1L,
    // not 1.
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(easy_, option, value);
    }

    bool addHeaders() {
        bool typed = false;
        for (const auto& [name, value] : job_->options.headers) {
            const std::string line = fmt::format("{}: {}", name, value);
            // A line break would end this header and begin another one.
            if (line.find_first_of("\r\n") != std::string::npos) return false;
            typed |= strcasecmp(name.c_str(), "Content-Type") == 0;
            headers_ = curl_slist_append(headers_, line.c_str());
        }
        if (job_->postBody && !typed) headers_ = curl_slist_append(headers_, "Content-Type: application/json");
        // A name without a value removes curl's own Expect header, so a larger post does not wait
        // for the server's go-ahead.
        headers_ = curl_slist_append(headers_, "Expect:");
        return true;
    }

    bool openFile() {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(job_->file).parent_path(), ignored);
        // The partial file lies beside its target, so that a rename can put it in place in one
        // step: a/b.png is written as a/b.png. plus six characters that mkstemp fills in.
        std::string name = job_->file + ".XXXXXX";
        const int descriptor = mkstemp(name.data());
        if (descriptor < 0) return false;
        // Noted before fdopen, so that discardFile removes the file even if that fails.
        partialFile_ = name;
        file_ = fdopen(descriptor, "wb");
        if (!file_) close(descriptor);
        return file_ != nullptr;
    }

    bool keepFile() {
        // Closing flushes the last bytes, so a full disk may show only here. The partial name is
        // cleared only after the rename; until then a failure still removes the file.
        if (std::fclose(std::exchange(file_, nullptr)) != 0) return false;
        if (std::rename(partialFile_.c_str(), job_->file.c_str()) != 0) return false;
        partialFile_.clear();
        return true;
    }

    void discardFile() {
        if (file_) std::fclose(std::exchange(file_, nullptr));
        if (!partialFile_.empty()) std::remove(std::exchange(partialFile_, {}).c_str());
    }

    // Returning fewer bytes than curl offered makes it end the transfer with a write error.
    static std::size_t onData(char* data, std::size_t, std::size_t size, void* self) {
        return static_cast<Transfer*>(self)->take(data, size) ? size : 0;
    }

    bool take(const char* data, std::size_t size) {
        // Counts bytes after decompression, so the limit holds for what is stored; a body of
        // exactly maxBytes still passes.
        received_ += size;
        tooLarge_ = received_ > job_->options.maxBytes;
        if (tooLarge_) return false;
        curl_off_t length = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is that of the compressed body, hence the cap: 3000 bytes unpacked from a
        // length of 1000 would give 3.
        if (length > 0) job_->progress = std::min(1.f, static_cast<float>(received_) / static_cast<float>(length));
        if (file_) return std::fwrite(data, 1, size, file_) == size;
        result_.body.append(data, size);
        return true;
    }

    CURLM* multi_;
    std::shared_ptr<HttpJob> job_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::FILE* file_ = nullptr;
    std::string partialFile_;
    std::size_t received_ = 0;
    bool tooLarge_ = false;
    HttpResult result_;
};

// TLS writes to a broken connection raise it, and the process's own handling is the host's to decide.
void blockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // The mask belongs to the calling thread, so this has to run on the worker itself.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

// The thread is the last member, so all that run() uses exists before it starts.
HttpWorker::HttpWorker(std::string caFile) : caFile_(std::move(caFile)), thread_([this] { run(); }) {}

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Outside the block above, since wake() takes the same mutex, which is not recursive.
    wake();
    thread_.join();
}

void HttpWorker::start(std::shared_ptr<HttpJob> job) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(job));
    }
    wake();
}

void HttpWorker::cancel(HttpJob& job) {
    // Set before waking, so that the round this causes sees it. A job still in the queue is begun
    // and dropped in the same round, before curl performs it.
    job.cancelled = true;
    wake();
}

void HttpWorker::wake() {
    const std::lock_guard lock(mutex_);
    // The lock keeps the handle alive during the call, since run() clears this pointer under it
    // before cleaning up. If it is not set yet, nothing is lost: run() sets it in the same hold in
    // which it reads the queue.
    if (multi_) curl_multi_wakeup(multi_);
}

void HttpWorker::run() {
    blockBrokenPipeSignal();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    std::list<Transfer> transfers;
    while (true) {
        std::vector<std::shared_ptr<HttpJob>> jobs;
        {
            const std::lock_guard lock(mutex_);
            multi_ = stopping_ ? nullptr : multi;
            if (stopping_) break;
            jobs.swap(waiting_);
        }
        for (auto& job : jobs) {
            // A list, because curl keeps the address of each transfer, which must not move. One
            // that fails to begin has already reported, so it is just removed.
            if (!transfers.emplace_back(multi, std::move(job)).begin(caFile_)) transfers.pop_back();
        }
        transfers.remove_if([](Transfer& transfer) {
            // Since fail() returns false, a cancelled transfer reports and is then erased.
            return transfer.cancelled() && !transfer.fail(HttpFailure::Cancelled, "cancelled");
        });

        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            const auto done = std::ranges::find_if(transfers, [&](auto& t) { return t.owns(message->easy_handle); });
            // The message is read before the erase, which removes the handle and with it the
            // message's data.
            done->complete(message->data.result);
            transfers.erase(done);
        }
        // A wake-up that came since the queue was read makes this return at once, so no new job
        // waits out the sleep.
        curl_multi_poll(multi, nullptr, 0, kIdleMs, nullptr);
    }
    // The transfers go first, as their destructors still use the multi handle.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

}  // namespace mg::net
