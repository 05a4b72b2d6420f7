/*
 * Turns the session's values into HTTP calls to the wallet service and puts the balances of each
 * reply back into them. The public methods choose a path and build a JSON body; both go to
 * request(), a coroutine that sends, waits and passes the reply's "data" to storeWallet(). Callers
 * get the Task from start().
 */
#include "games/nimbar/wallet_api.h"

#include "games/nimbar/amounts.h"
#include "kit/settings.h"
#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace mg::nimbar {
namespace {

constexpr int kIndent = 2;
constexpr char kTransaction[] = "nimbarTransaction";

std::string API_PATH(Engine& engine) {
    std::string address = engine.shared<kit::Settings>().text("walletApiUrl");
    // One trailing slash is dropped, so an address with or without it gives the same path.
    if (address.ends_with('/')) address.pop_back();
    return address + "/api/v1/";
}

// An id must stay one segment of the path.
std::string pathSegment(std::string_view id) {
    std::string segment;
    // Read as unsigned char because isalnum() is undefined for negative values; "a/b" becomes
    // "a%2Fb".
    for (const unsigned char c : id) {
        segment += std::isalnum(c) || c == '-' || c == '_' ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return segment;
}

}  // namespace

Task WalletApi::GetWalletAmount() {
    return start(request("getUserWalletRedis/" + pathSegment(values.PlayerId), {}));
}

Task WalletApi::ChargesOfBet1() {
    return charge(values.MyFirstBet);
}

Task WalletApi::ChargesOfBet2() {
    return charge(values.MySecondBet);
}

Task WalletApi::charge(int stake) {
    const WalletBet bet{values.PlayerId, static_cast<float>(stake), "join"};
    return start(request(kTransaction, toJson(bet).dump(kIndent)));
}

Task WalletApi::CashoutAmount(float amount) {
    const CashOutData cashOut{values.PlayerId.str(), "", "", "", amount, 0, "", ""};
    return start(request(kTransaction, toJson(cashOut).dump(kIndent)));
}

// The strings are taken by value: the coroutine may outlive the caller's temporaries.
Routine WalletApi::request(std::string path, std::string body) {
    const bool isQuery = body.empty();
    const std::string url = API_PATH(engine()) + path;
    HttpOptions options;
    options.headers = {{"Content-Type", "application/json"}, {"Authorization", values.AuthToken}};
    auto reply = isQuery ? engine().network().get(url, options) : engine().network().post(url, body, options);
    co_await reply;
    // A failed request, unreadable JSON and a missing "data" all end in the log.
    try {
        if (!reply.ok()) throw NetError(reply.error());
        storeWallet(values, Json::parse(reply.body()).at("data"));
    } catch (const std::exception& error) {
        game.log.MyLog(fmt::format("{}{}", isQuery ? "get error_GameGetData " : "Error ", error.what()));
    }
}

}  // namespace mg::nimbar
