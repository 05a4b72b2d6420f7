/*
 * Forwards pumping, lockstep and traffic calls to a shared Hub, and turns get, post and download
 * into an HttpJob that HttpCall::start takes together with that hub. Socket clients hold the same
 * hub, so it can outlive the Network.
 */
#include "platform/net/network.h"

#include <algorithm>

#include "platform/net/http_call.h"
#include "platform/net/hub.h"

namespace mg {
namespace {

constexpr std::size_t kMaxDownloadBytes = 512 << 20;

std::shared_ptr<net::HttpJob> jobFor(const std::string& url, HttpOptions options) {
    auto job = std::make_shared<net::HttpJob>();
    job->url = url;
    job->options = std::move(options);
    return job;
}

}  // namespace

Network::Network(Log& log, NetworkOptions options) : hub_(std::make_shared<net::Hub>(log, std::move(options))) {}

Network::~Network() {
    // Dropping hub_ would not be enough: others may still share the hub, so it has to be told to
    // stop.
    hub_->shutDown();
}

void Network::pump(double nowSeconds) {
    const auto hub = hub_;  // a callback may destroy this
    hub->pump(nowSeconds);
}

void Network::noteArrivals(double nowSeconds) {
    hub_->noteArrivals(nowSeconds);
}

double Network::arrivedAt() const {
    return hub_->arrivedAt();
}

bool Network::isDelivering() const {
    return hub_->isDelivering();
}

HttpRequest Network::get(const std::string& url, HttpOptions options) {
    return net::HttpCall::start(hub_, jobFor(url, std::move(options)));
}

HttpRequest Network::post(const std::string& url, std::string body, HttpOptions options) {
    auto job = jobFor(url, std::move(options));
    job->postBody = std::move(body);
    return net::HttpCall::start(hub_, std::move(job));
}

HttpRequest Network::download(const std::string& url, const std::string& path, HttpOptions options) {
    // A smaller limit is raised to 512 MiB (536,870,912 bytes) and a larger one is kept, so the
    // default for ordinary requests does not cut a download short.
    options.maxBytes = std::max(options.maxBytes, kMaxDownloadBytes);
    auto job = jobFor(url, std::move(options));
    job->file = path;
    return net::HttpCall::start(hub_, std::move(job));
}

void Network::setLockstep(bool on) {
    hub_->setLockstep(on);
}

void Network::admit() {
    hub_->admit();
}

std::uint64_t Network::activity() const {
    return hub_->activity();
}

NetworkTraffic Network::traffic() const {
    return hub_->traffic();
}

}  // namespace mg
