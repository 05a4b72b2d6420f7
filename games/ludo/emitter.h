#pragma once

#include "games/ludo/services.h"
#include "kit/session/connection.h"

namespace mg::ludo {

// Everything that the client sends.
class Emitter : public Component {
public:
    Emitter(Node& node, Services& services, kit::Connection& connection)
        : Component(node), services_(services), connection_(connection) {}

    void JoinGame();
    // False when nothing went.
    bool ping() { return connection_.emitPlain("ping", " "); }
    bool rollDice(int value);
    bool moveToken(const std::string& tokenID);
    void chat(const char* chatType, const std::string& data);
    void leaveGame();
    // The exit told to the host's analytics alone, for a leave that could not reach the server.
    void trackExit();

    // Called from the failure path of a handler or a tap, inside its catch: the report names the exception's type and
    // where it was caught.
    void CatchErrorMethod(std::string_view error, std::string_view methodName, std::string_view event);
    // Each distinct refusal is reported once.
    void reportRefusal(const char* methodName, const std::string& output, const char* expectedOutput);

private:
    Services& services_;
    GlobalParams& params = services_.params;
    kit::Connection& connection_;
};

}  // namespace mg::ludo
