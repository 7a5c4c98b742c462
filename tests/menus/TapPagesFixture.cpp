/*
 * Plays the server and the player for the present, roulette and magic pool pages. Static builders
 * turn plain values into reply payloads, and the opening helpers queue such a reply, tap the item
 * on the main page and run frames until the page's state is reached. The reply has to be queued
 * before the tap that sends the request. Spinning carries on from an opened roulette page, and the
 * remaining helpers measure time, the disc's angle, looping sounds and states reached through
 * popups.
 */
#include "tests/menus/TapPagesFixture.h"

#include "core/Networking.h"
#include "engine/core/Math.h"
#include "toolkit/GAudio.h"

#include <filesystem>

namespace quiz::test {

void TapPagesFixture::SetUp() {
    EntertainmentFixture::SetUp();
    // The base set-up comes first because it provides `dir`. An existing manifest there is
    // replaced; without the overwrite option the copy would throw on it.
    const std::filesystem::path manifest =
        std::filesystem::path(QUIZ_SOURCE_DIR) / "assets" / "sound-manifest.json";
    std::filesystem::copy_file(manifest, dir / "sound-manifest.json",
                               std::filesystem::copy_options::overwrite_existing);
}

std::string TapPagesFixture::presentInfo(float remainTime) {
    eng::Json payload = eng::Json::object();
    payload.set("remain_time", remainTime);
    return success(payload);
}

std::string TapPagesFixture::presentOpened(const std::string& kind, int value, float remainTime) {
    eng::Json payload = eng::Json::object();
    payload.set("type", kind);
    payload.set("value", value);
    payload.set("remain_time", remainTime);
    return success(payload);
}

std::string TapPagesFixture::rouletteInfo(int id, int cost, const Slots& slots) {
    eng::Json payload = eng::Json::object();
    payload.set("id", id);
    payload.set("diamond", cost);
    // Keys count from 1 while the array counts from 0: slots[0] becomes "slot1_type" and
    // "slot1_value", slots[7] becomes "slot8_type" and "slot8_value".
    for (size_t n = 0; n < slots.size(); ++n) {
        const std::string slot = "slot" + std::to_string(n + 1);
        payload.set(slot + "_type", slots[n].first);
        payload.set(slot + "_value", slots[n].second);
    }
    return success(payload);
}

std::string TapPagesFixture::rouletteDraw(int drawSlot) {
    eng::Json payload = eng::Json::object();
    payload.set("draw_slot", drawSlot);
    return success(payload);
}

std::string TapPagesFixture::poolInfo(int cost, int reward) {
    eng::Json payload = eng::Json::object();
    payload.set("diamond_cost", cost);
    payload.set("diamond_reward", reward);
    return success(payload);
}

TapPagesFixture::Slots TapPagesFixture::someSlots(int firstAmount) {
    static const char* kinds[] = {"diamond", "coin", "heart"};
    Slots slots;
    // Kinds repeat every three slots and amounts rise by one, so no two slots are alike. From 10:
    // diamond 10, coin 11, heart 12, diamond 13, up to coin 17 in the eighth.
    for (size_t k = 0; k < slots.size(); ++k) slots[k] = {kinds[k % 3], firstAmount + static_cast<int>(k)};
    return slots;
}

void TapPagesFixture::openPresent(float cooldown) {
    answer(Networking::ACTION_PRESENT_INFO, presentInfo(cooldown));
    tap(menu().presentItemObj);
    ASSERT_TRUE(until(MenuEntertainment::STATE_PRESENT));
    // Forgets the sounds of opening the page, so a test sees only what its own actions play.
    sounds->plays.clear();
}

void TapPagesFixture::openRoulette(const Slots& slots, int id, int cost) {
    answer(Networking::ACTION_ROULETTE_INFO, rouletteInfo(id, cost, slots));
    tap(menu().rouletteItemObj);
    ASSERT_TRUE(until(MenuEntertainment::STATE_ROULETTE));
    sounds->plays.clear();
}

void TapPagesFixture::openPool(int cost, int reward) {
    answer(Networking::ACTION_MAGIC_POOL_INFO, poolInfo(cost, reward));
    tap(menu().magicPoolItemObj);
    ASSERT_TRUE(until(MenuEntertainment::STATE_MAGIC_POOL));
    sounds->plays.clear();
}

// The start button only raises a popup; its first button confirms the draw. A failed ASSERT leaves
// just this helper, and the calling test goes on.
void TapPagesFixture::spin(int drawSlot) {
    answer(Networking::ACTION_ROULETTE_PLAY, rouletteDraw(drawSlot));
    tap(menu().btnRouletteStartObj);
    ASSERT_TRUE(popupUp());
    ASSERT_TRUE(popup().press(0));
    ASSERT_TRUE(until(MenuEntertainment::STATE_ROULETTE_ROTATING));
}

float TapPagesFixture::discZ() const {
    return eng::math::wrap360(menu().rouletteRotateObj->transform().localEulerAngles().z);
}

float TapPagesFixture::secondsUntil(const std::function<bool()>& done, float limit) {
    // The condition is checked before the first frame, so one that already holds gives 0. A limit
    // of 2 seconds allows 120 frames and 121 checks.
    for (int frames = 0; frames <= static_cast<int>(limit * 60); ++frames) {
        if (done()) return static_cast<float>(frames) / 60;
        frame();
    }
    return -1;
}

bool TapPagesFixture::loopPlaying(const char* key) const {
    // With no audio manager, or no source for the key, the loop counts as not playing.
    const eng::AudioSource* source = GAudio::manager() ? GAudio::manager()->loopSource(key) : nullptr;
    return source && source->isPlaying();
}

bool TapPagesFixture::untilPressingPopups(int state, float seconds) {
    return e().runUntil(
        [&] {
            // An open popup is answered before the state is read, so one that blocks the way can't
            // hold up the wait.
            if (popup().open()) popup().press(0);
            return menu().state() == state;
        },
        static_cast<int>(seconds * 60));
}

} // namespace quiz::test
