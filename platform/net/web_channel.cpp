// The only file that includes Beast, which takes a minute to compile: keep it alone and stable.
#include "platform/net/web_channel.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

namespace mg::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

// A WebSocket client connection over a plain or a TLS socket. Its steps form a chain, each started
// when the one before succeeds: resolve, connect, secure, shakeHands, opened. After that
// received() keeps a read pending and write() picks the next thing to send. It must be owned by a
// shared_ptr before start(), because the handlers take weak or shared references to it.
template <class Transport>
class Channel final : public WebChannel, public std::enable_shared_from_this<Channel<Transport>> {
public:
    template <class... Args>
    Channel(Address address, Handlers handlers, Args&... transportArgs)
        : address_(std::move(address)), handlers_(std::move(handlers)), stream_(transportArgs...) {}

    void start(IoLoop& loop, std::size_t maxMessageBytes) {
        stream_.read_message_max(maxMessageBytes);
        stream_.auto_fragment(false);
        // Weak, so that a slow look-up does not keep an abandoned channel alive. An abort() may
        // also have come in the meantime.
        loop.resolve(address_.host, [weak = this->weak_from_this()](const std::vector<std::string>& addresses) {
            if (const auto self = weak.lock(); self && !self->ended_) self->connect(addresses);
        });
    }

    void send(std::string message) override {
        queue_.push_back(std::move(message));
        write();
    }

    void close(std::string lastWord) override {
        // Closing goes in order: the queue empties, a ping goes out, its pong releases the last
        // word, and the close frame follows once that is written. With no last word, the ping is
        // left out.
        closing_ = true;
        lastWord_ = std::move(lastWord);
        write();
    }

    void abort() override {
        // Set before the socket closes: the operations cancelled by that complete later, see the
        // flag and stop. So abort() by itself never leads to onClose.
        ended_ = true;
        error_code ignored;
        beast::get_lowest_layer(stream_).close(ignored);
    }

private:
    // A completion handler that goes on with `next`, unless the step failed or the channel has ended meanwhile.
    auto then(void (Channel::*next)()) {
        // The shared pointer keeps the channel, and the buffers in use, alive until the operation
        // completes. Extra results such as byte counts are ignored, and a regular WebSocket close
        // is reported as an empty error.
        return [self = this->shared_from_this(), next](error_code error, auto&&...) {
            if (self->ended_) return;
            if (error) return self->end(error == websocket::error::closed ? "" : error.message());
            (*self.*next)();
        };
    }

    void end(std::string error) {
        abort();
        handlers_.onClose(std::move(error));
    }

    void connect(const std::vector<std::string>& addresses) {
        std::vector<tcp::endpoint> endpoints;
        for (const std::string& text : addresses) {
            error_code error;
            const auto ip = asio::ip::make_address(text, error);
            if (!error) endpoints.emplace_back(ip, address_.port);
        }
        if (endpoints.empty()) return end("the host name could not be resolved");
        asio::async_connect(beast::get_lowest_layer(stream_), endpoints, then(&Channel::secure));
    }

    void secure() {
        error_code error;
        beast::get_lowest_layer(stream_).set_option(tcp::no_delay(true), error);
        // Decided at compile time, because a plain tcp::socket has none of the TLS calls below.
        if constexpr (std::is_same_v<Transport, tcp::socket>) {
            shakeHands();
        } else {
            Transport& tls = stream_.next_layer();
            // Parsed only to tell a name from a numeric address: the TLS server name extension
            // takes names alone.
            asio::ip::make_address(address_.host, error);
            const bool isName = error.failed();
            if (isName) SSL_set_tlsext_host_name(tls.native_handle(), address_.host.c_str());
            // Without verify_peer, a client handshake would go through even if the certificate
            // failed its check. The callback also ties the certificate to the host.
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(address_.host));
            tls.async_handshake(asio::ssl::stream_base::client, then(&Channel::shakeHands));
        }
    }

    void shakeHands() { stream_.async_handshake(address_.authority, address_.target(), then(&Channel::opened)); }

    void opened() {
        open_ = true;
        stream_.control_callback([this](websocket::frame_type type, beast::string_view) {
            if (type != websocket::frame_type::pong || !awaitingPong_) return;
            // The callback runs from within a read, so the last word is posted and not written
            // from there. then() keeps the channel alive until the posted step runs.
            asio::post(stream_.get_executor(), std::bind(then(&Channel::sayLastWord), error_code()));
        });
        read();
        // Sends what was queued while connecting, ahead of anything that onOpen adds.
        write();
        handlers_.onOpen();
    }

    void read() { stream_.async_read(incoming_, then(&Channel::received)); }

    void received() {
        std::string message = beast::buffers_to_string(incoming_.data());
        // A read appends to the buffer, so the old message has to go first. Binary messages are
        // read and dropped.
        incoming_.clear();
        if (stream_.got_text()) handlers_.onMessage(std::move(message));
        if (!ended_) read();
    }

    void write() {
        if (!open_ || ended_ || writing_ || awaitingPong_) return;
        if (!queue_.empty()) {
            writing_ = true;
            // The text stays at the front of the queue until written() removes it, since asio only
            // refers to its memory. Adding to the back of a deque does not move it.
            stream_.async_write(asio::buffer(queue_.front()), then(&Channel::written));
        } else if (closing_ && !lastWord_.empty()) {
            // The pong shows that the server has read everything before the ping. It may arrive
            // before or after the ping's own completion, so each clears its own flag, and sending
            // resumes when both are clear.
            writing_ = awaitingPong_ = true;
            stream_.async_ping({}, then(&Channel::idle));
        } else if (closing_) {
            writing_ = true;
            stream_.async_close(websocket::close_code::normal, then(&Channel::closed));
        }
    }

    void written() {
        queue_.pop_front();
        idle();
        handlers_.onWritten();
    }

    void idle() {
        writing_ = false;
        write();
    }

    void sayLastWord() {
        // Only the first pong counts. With lastWord_ emptied, the write() that follows the last
        // word goes on to the close frame.
        if (std::exchange(awaitingPong_, false)) send(std::exchange(lastWord_, {}));
    }

    void closed() { end(""); }

    Address address_;
    Handlers handlers_;
    websocket::stream<Transport, false> stream_;
    beast::flat_buffer incoming_;
    std::deque<std::string> queue_;
    std::string lastWord_;
    bool open_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool awaitingPong_ = false;
    bool ended_ = false;
};

}  // namespace

struct WebDialer::Tls {
    asio::ssl::context context{asio::ssl::context::tls_client};
};

WebDialer::WebDialer(std::string caFile, std::size_t maxMessageBytes)
    : caFile_(std::move(caFile)), maxMessageBytes_(maxMessageBytes) {}

WebDialer::~WebDialer() = default;

std::shared_ptr<WebChannel> WebDialer::dial(IoLoop& loop, const Address& address, WebChannel::Handlers handlers) {
    const auto started = [&](auto channel) -> std::shared_ptr<WebChannel> {
        channel->start(loop, maxMessageBytes_);
        return channel;
    };
    if (!address.secure) {
        return started(std::make_shared<Channel<tcp::socket>>(address, std::move(handlers), loop.context()));
    }
    // Made for the first secure address and shared by later ones, so the certificates are set up
    // once.
    if (!tls_) {
        tls_ = std::make_unique<Tls>();
        SSL_CTX_set_min_proto_version(tls_->context.native_handle(), TLS1_2_VERSION);
        error_code ignored;  // with nothing to trust, every handshake fails
        if (caFile_.empty()) {
            tls_->context.set_default_verify_paths(ignored);
        } else {
            tls_->context.load_verify_file(caFile_, ignored);
        }
    }
    using Secure = Channel<asio::ssl::stream<tcp::socket>>;
    return started(std::make_shared<Secure>(address, std::move(handlers), loop.context(), tls_->context));
}

}  // namespace mg::net
