/*
 * Maps PlayerState and the per-stage bests to their two tables. load() and save() move the whole
 * state row, while recordStage() writes the stage row at once but changes the sums only in the
 * PlayerState it is given. Those sums reach the database with a later save() of the same object.
 */
#include "apps/server/PlayerStore.h"

#include "apps/server/Account.h"

#include <algorithm>

namespace quiz::server {

PlayerState PlayerStore::load(int64_t uid) {
    PlayerState s;
    s.uid = uid;
    Database::Statement st(db_,
                           "SELECT gauge, heroine_reward_at, gift_at, wheel_id, stage_plays, stage_score, "
                           "stage_num, stage_star, sign_week, signed_days, resigns, purchases, "
                           "last_purchase_day FROM player_state WHERE uid = ?");
    st.bind(1, uid);
    // Without a row the struct's defaults stand, with only the uid filled in.
    if (!st.step()) return s;
    s.gauge = Account::clampToInt(st.integer(0));
    s.heroineRewardAt = st.integer(1);
    s.giftAt = st.integer(2);
    s.wheelId = Account::clampToInt(st.integer(3));
    s.stagePlays = Account::clampToInt(st.integer(4));
    s.stageScore = Account::clampToInt(st.integer(5));
    s.stageNum = Account::clampToInt(st.integer(6));
    s.stageStars = Account::clampToInt(st.integer(7));
    s.signWeek = st.integer(8);
    // A bit mask rather than a quantity: days 1 and 3 signed are stored as 5.
    s.signedDays = static_cast<int>(st.integer(9));
    s.resigns = Account::clampToInt(st.integer(10));
    s.purchases = Account::clampToInt(st.integer(11));
    s.lastPurchaseDay = st.integer(12);
    return s;
}

// Replaces the entire row, so `s` should come from load() with changes applied; a partly filled
// state would overwrite the other fields with defaults.
void PlayerStore::save(const PlayerState& s) {
    Database::Statement st(db_,
                           "INSERT OR REPLACE INTO player_state (uid, gauge, heroine_reward_at, gift_at, "
                           "wheel_id, stage_plays, stage_score, stage_num, stage_star, sign_week, "
                           "signed_days, resigns, purchases, last_purchase_day) "
                           "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    st.bind(1, s.uid).bind(2, s.gauge).bind(3, s.heroineRewardAt).bind(4, s.giftAt).bind(5, s.wheelId);
    st.bind(6, s.stagePlays).bind(7, s.stageScore).bind(8, s.stageNum).bind(9, s.stageStars);
    st.bind(10, s.signWeek).bind(11, s.signedDays).bind(12, s.resigns).bind(13, s.purchases);
    st.bind(14, s.lastPurchaseDay);
    st.run();
}

// The records carry no stage number. Their position stands for it, index 0 being stage 1, which
// holds only while no stage in between lacks a row.
std::vector<PlayerStore::StageRecord> PlayerStore::stages(int64_t uid) {
    Database::Statement st(db_, "SELECT star, score FROM stages WHERE uid = ? ORDER BY stage");
    st.bind(1, uid);
    std::vector<StageRecord> out;
    while (st.step()) out.push_back({Account::clampToInt(st.integer(0)), Account::clampToInt(st.integer(1))});
    return out;
}

PlayerStore::StageRecord PlayerStore::recordStage(PlayerState& state, int stage, const StageRecord& result) {
    // A stage not played before counts as star 0 and score 0, so its first result enters the sums
    // in full.
    StageRecord old;
    Database::Statement find(db_, "SELECT star, score FROM stages WHERE uid = ? AND stage = ?");
    find.bind(1, state.uid).bind(2, stage);
    if (find.step()) old = {Account::clampToInt(find.integer(0)), Account::clampToInt(find.integer(1))};
    // Star and score are kept separately and may come from different games: an old 1 star with 300
    // points and a new 2 stars with 250 give 2 stars with 300.
    StageRecord best{std::max(old.star, result.star), std::max(old.score, result.score)};
    Database::Statement put(db_,
                            "INSERT OR REPLACE INTO stages (uid, stage, star, score) VALUES (?, ?, ?, ?)");
    put.bind(1, state.uid).bind(2, stage).bind(3, best.star).bind(4, best.score).run();
    // Only the gain over the old best is added, which keeps the sums equal to the totals of the
    // rows. In the example above the score sum grows by 0 and the star sum by 1.
    state.stageScore = Account::saturatingAdd(state.stageScore, int64_t{best.score} - old.score);
    state.stageStars = Account::saturatingAdd(state.stageStars, int64_t{best.star} - old.star);
    // Counts a stage once, when it gets its first star; going from 1 star to 2 leaves the number
    // alone.
    if (old.star == 0 && best.star > 0) ++state.stageNum;
    return best;
}

} // namespace quiz::server
