/*
 * Decides whether the end of a game may be carried out, and stores the answer it got. check gives
 * either a running game or an answer already decided; finish saves the new answer under a key made
 * from the payload, and later checks compare against that key.
 */
#include "apps/server/GameEnd.h"

#include "apps/server/PayloadField.h"

#include <map>

namespace quiz::server {

std::string GameEnd::endKey(const eng::Json& payload) {
    std::map<std::string, std::string> members;
    for (const auto& [key, value] : payload.members())
        if (key != "elapsed") members[key] = value.dump();
    // The map sorts the names, so the client's member order does not matter:
    // {"score":50,"elapsed":9,"game_id":7} gives "game_id=7\nscore=50\n".
    std::string key;
    for (const auto& [name, value] : members) key += name + "=" + value + "\n";
    return key;
}

GameEnd::Check GameEnd::check(ActionContext& ctx, const std::string& mode, const std::string& refusal) {
    Check c;
    auto id = PayloadField::integer(ctx.payload, "game_id");
    if (!id) {
        c.answer = Reply::refuse("common_2");
        return c;
    }
    auto game = ctx.tables.games.find(*id);
    if (!game || game->uid != ctx.account->uid || game->mode != mode) {
        c.answer = Reply::refuse(refusal);
        return c;
    }
    // A stored key marks an ended game. It cannot be empty, since a payload without "game_id" was
    // refused above.
    if (!game->endKey.empty()) {
        if (game->endKey == endKey(ctx.payload))
            c.answer = Reply::ok(eng::Json::parse(game->answer).value);
        else
            c.answer = Reply::refuse(refusal);
        return c;
    }
    c.game = std::move(game);
    return c;
}

Reply GameEnd::finish(ActionContext& ctx, const GameStore::Game& game, eng::Json answer) {
    ctx.tables.games.end(game.id, endKey(ctx.payload), answer.dump());
    return Reply::ok(std::move(answer));
}

int64_t GameEnd::start(ActionContext& ctx, const std::string& mode, int stage, int boosters) {
    GameStore::Game g;
    g.uid = ctx.account->uid;
    g.mode = mode;
    g.stage = stage;
    g.boosters = boosters;
    g.startedAt = ctx.now;
    return ctx.tables.games.start(g);
}

} // namespace quiz::server
