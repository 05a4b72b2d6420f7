#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kit/cipher/text_cipher.h"
#include "kit/host/game_log.h"
#include "platform/json/record.h"
#include "platform/scene/component.h"

namespace mg {
class SocketManager;
}

namespace mg::kit {

// A game's one connection to its server, and the envelope round its events: a record travels as the Base64 of its
// encrypted JSON. Handlers are registered once and serve every connection that follows.
class Connection : public Component {
public:
    struct Failure {
        std::string_view event;
        std::string_view code;  // as given with the handler or the attempt
        std::string_view error;
    };
    using TextHandler = std::function<void(const std::string&)>;

    Connection(Node& node, const GameLog& log);
    ~Connection() override;

    // Closes and silences the connection before, and starts a new one. Throws NetError for a bad address.
    void open(const std::string& url);
    // If it was connected, onDisconnect fires inside this call.
    void close();
    void drop();  // closes without a word to the listeners
    // While it waits to try again, it tries after the shortest delay of its back-off, which starts over.
    void hurry();
    bool isConnected() const;
    bool mayCarry(std::string_view event) const { return mayGo(event); }  // up, and joined if the event needs it
    bool isActive() const;                                                // connected, or trying to be
    std::string socketId() const;

    Signal<> onConnect, onDisconnect;
    Signal<const std::string&> onError;
    Signal<> onJoined;  // a join has gone out on the connection that is up

    // Whether the session has ended. From then on a connection that is lost, or an attempt that fails, is not tried
    // again, whoever closed it: a finished match is not joined again by the socket on its own.
    std::function<bool()> hasEnded;

    // How each connection opens: the events that join the game's room (either one; the last thing the server needs to
    // know who this is and where it plays), and those that may go before, such as the authentication and the
    // keep-alive. Until a join has gone out on the connection that is up, any other event is refused: a server acts on
    // nothing from a socket that has not joined, and a tap must not seem to count when it cannot.
    struct Opening {
        std::vector<std::string> joins;
        std::vector<std::string> beforeJoin;
    };
    void opensWith(Opening opening) { opening_ = std::move(opening); }

    // Incoming. Whatever a handler throws goes to onFailure with its `code`. An empty payload is ignored by a plain
    // handler (onPlain, onNotice), and fails an envelope's (onText, on) as any payload that does not read does, unless
    // the game's protocol has its handlers pass such an event by.
    bool emptyEnvelopeFails = true;

    // The handler takes a record, a list of records, or a Json.
    template <class Owner, class Record>
    void on(std::string_view event, std::string_view code, Owner* owner, void (Owner::*handler)(const Record&)) {
        on<Record>(event, code, [=](const Record& record) { (owner->*handler)(record); });
    }
    template <class Record>
    void on(std::string_view event, std::string_view code, std::function<void(const Record&)> handler) {
        onText(event, code, [handler](const std::string& text) { handler(parseRecord<Record>(text)); });
    }
    void onText(std::string_view event, std::string_view code, TextHandler handler);   // decrypted
    void onPlain(std::string_view event, std::string_view code, TextHandler handler);  // as it came
    // For an event whose text is decrypted only for the log: any payload will do.
    void onNotice(std::string_view event, std::string_view code, std::function<void()> handler);
    // Even an empty payload is handed on.
    void onAny(std::string_view event, std::string_view code, TextHandler handler);

    // Runs `action`, and sends what it throws down the same road as a handler's failure. The log line reads
    // "<Event> Exception " + `arrow` + the error.
    void attempt(std::string_view event, std::string_view code, const std::function<void()>& action,
                 std::string_view arrow = "=> ");
    // The game's failure path. The failure has been logged by then.
    Signal<const Failure&> onFailure;

    // Outgoing. False means that nothing was sent: the cipher failed, no connection is up, or it has not joined yet
    // (see Opening). Nothing is kept for a connection to come; the payload is logged only once it has gone.

    template <class Record>
    bool emit(std::string_view event, const Record& record) {
        return emitText(event, writeRecord(record));
    }
    // The same, with a failure going to onFailure under `code`.
    template <class Record>
    bool emit(std::string_view event, std::string_view code, const Record& record) {
        bool sent = false;
        attempt(event, code, [&] { sent = emit(event, record); });
        return sent;
    }
    bool emitText(std::string_view event, std::string_view text);
    bool emitPlain(std::string_view event, const Json& argument);
    bool emitVolatile(std::string_view event, const Json& record);

    TextCipher cipher;  // the data cipher, unless the game has a key of its own

private:
    struct Subscription {
        std::string event;
        std::string code;
        TextHandler handler;
    };

    void subscribe(const Subscription& subscription);
    void logPayload(std::string_view event, std::string_view text) const;
    bool mayGo(std::string_view event) const;
    void stayDownIfEnded();
    bool send(std::string_view event, const Json& argument);

    const GameLog& log_;
    std::vector<Subscription> subscriptions_;
    Opening opening_;
    bool joined_ = false;
    std::unique_ptr<SocketManager> socketManager;
};

}  // namespace mg::kit
