/*
 * Gives the main thread a handle on an HTTP request that runs on another thread. The start
 * function ties a shared call to a job and hands the job to the hub, whose pump later brings the
 * result back through finish. While the call still holds its job the request is under way, and the
 * handle's getters read that state and the stored result.
 */
#include "platform/net/http.h"

#include "platform/net/http_call.h"

namespace mg {
namespace net {

HttpRequest HttpCall::start(std::shared_ptr<Hub> hub, std::shared_ptr<HttpJob> job) {
    auto call = std::make_shared<HttpCall>();
    call->hub = std::move(hub);
    call->job = job;
    if (job->options.timeoutSeconds > 0) call->timeout.start(job->options.timeoutSeconds);
    // Set before the hand-over, since the hub wraps this callback to run it in a pump. It holds
    // the call weakly, so a result for a dropped request goes nowhere.
    job->onDone = weakCall(call.get(), &HttpCall::finish);
    call->hub->add(call);
    call->hub->startRequest(std::move(job));
    return HttpRequest(std::move(call));
}

void HttpCall::tick(double now) {
    if (timeout.expired(now)) abandon(HttpFailure::Timeout, "the request timed out");
}

void HttpCall::finish(HttpResult outcome) {
    // The first outcome wins: after a timeout or a cancel, the worker's own late result finds no
    // job and is ignored.
    if (!job) return;
    job.reset();
    result = std::move(outcome);
}

void HttpCall::abandon(HttpFailure failure, std::string error) {
    // The job must be cancelled before finish, which lets go of it.
    if (job) hub->cancelRequest(*job);
    finish({.failure = failure, .error = std::move(error)});
}

}  // namespace net

namespace {

const net::HttpResult& resultOf(const std::shared_ptr<net::HttpCall>& call) {
    static const net::HttpResult none{.failure = HttpFailure::Cancelled, .error = "cancelled"};
    return call ? call->result : none;
}

}  // namespace

HttpRequest::HttpRequest() = default;
HttpRequest::HttpRequest(std::shared_ptr<net::HttpCall> call) : call_(std::move(call)) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) cancel();
    call_ = std::move(other.call_);
    return *this;
}

HttpRequest::~HttpRequest() {
    cancel();
}

void HttpRequest::cancel() {
    if (!done()) call_->abandon(HttpFailure::Cancelled, "cancelled");
}

bool HttpRequest::done() const {
    return !call_ || !call_->job;
}

bool HttpRequest::ok() const {
    // A pending result also reads as None, so done has to be asked first.
    return done() && failure() == HttpFailure::None;
}

HttpFailure HttpRequest::failure() const {
    return resultOf(call_).failure;
}

int HttpRequest::status() const {
    return resultOf(call_).status;
}

const std::string& HttpRequest::error() const {
    return resultOf(call_).error;
}

const std::string& HttpRequest::body() const {
    return resultOf(call_).body;
}

float HttpRequest::progress() const {
    return done() ? 1.f : call_->job->progress.load();
}

}  // namespace mg
