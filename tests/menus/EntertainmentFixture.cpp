/*
 * Scripts the server's JSON for the mail and sign-in pages and drives the menu to them by taps.
 * openMenu comes first, because it sets the pointer that the state wait and the row readers go
 * through. Each page opener then queues its answer, taps the page's button on the main page and
 * waits for the page's state. The row helpers all read through shownRows, so they see what the
 * list shows at that moment.
 */
#include "tests/menus/EntertainmentFixture.h"

#include "core/Networking.h"
#include "engine/ui/Label.h"
#include "tests/support/UiPointer.h"
#include "toolkit/WidgetScrollView.h"

#include <algorithm>

namespace quiz::test {

// The kind is split over two fields: "coin" becomes type "prize" with prize_type "coin", while
// "normal" has no prize_type. The prize value goes out for both.
std::string EntertainmentFixture::mailAnswer(const std::vector<Mail>& mails) {
    eng::Json list = eng::Json::array();
    for (const Mail& m : mails) {
        eng::Json entry = eng::Json::object();
        entry.set("id", m.id);
        entry.set("type", m.kind == "normal" ? "normal" : "prize");
        if (m.kind != "normal") entry.set("prize_type", m.kind);
        entry.set("title", m.title);
        entry.set("message", m.message);
        entry.set("img", "");
        entry.set("prize_value", m.prize);
        list.push_back(std::move(entry));
    }
    eng::Json payload = eng::Json::object();
    payload.set("mail", std::move(list));
    return success(payload);
}

// Days are 0-based here and 1-based in the JSON: signed days {0, 2} with today 3 give signed_day
// [1, 3] and today_day 4. The loop runs over the calendar, so a repeated day is sent once and one
// out of range is dropped.
std::string EntertainmentFixture::signAnswer(const std::vector<int>& signedDays, int today, int resigns) {
    eng::Json signedList = eng::Json::array();
    eng::Json unsignedList = eng::Json::array();
    for (int day = 0; day < MenuEntertainment::SIGN_DAY_COUNT; ++day) {
        const bool isSigned = std::find(signedDays.begin(), signedDays.end(), day) != signedDays.end();
        (isSigned ? signedList : unsignedList).push_back(day + 1);
    }
    eng::Json payload = eng::Json::object();
    payload.set("signed_day", std::move(signedList));
    payload.set("unsigned_day", std::move(unsignedList));
    payload.set("can_resign_count", resigns);
    payload.set("today_day", today + 1);
    return success(payload);
}

// A failed ASSERT leaves this helper but not the test that called it, so a null menu can still be
// reached afterwards.
void EntertainmentFixture::openMenu() {
    load([this](GameMenu& h) { h.menuMission = mission = slotMenu(h, "MenuMission"); });
    entertainment = dynamic_cast<MenuEntertainment*>(hub->menuEntertainment.get());
    ASSERT_NE(entertainment, nullptr) << "the scene fills the entertainment slot";
    UiPointer(e()).tap(*hub->btnMenuEntertainmentObj);
    ASSERT_TRUE(until(MenuEntertainment::STATE_MAIN));
    // Clearing both records lets a test count only what its own steps cause.
    sounds->plays.clear();
    journal.clear();
}

// Seconds become frames at 60 a second, so the default 4 allows 240.
bool EntertainmentFixture::until(int state, float seconds) {
    return e().runUntil([&] { return entertainment->state() == state; }, static_cast<int>(seconds * 60));
}

void EntertainmentFixture::tap(const eng::Ref<eng::Object>& o) {
    ASSERT_TRUE(o) << "nothing to tap";
    UiPointer(e()).tap(*o);
}

// The answer is queued before the tap, since opening the page is what asks for it.
void EntertainmentFixture::openMail(const std::vector<Mail>& mails) {
    answer(Networking::ACTION_MAIL_GET, mailAnswer(mails));
    tap(menu().mailItemObj);
    ASSERT_TRUE(until(MenuEntertainment::STATE_MAIL));
    sounds->plays.clear();
}

void EntertainmentFixture::openSign(const std::vector<int>& signedDays, int today, int resigns) {
    answer(Networking::ACTION_SIGN_INFO, signAnswer(signedDays, today, resigns));
    tap(menu().signItemObj);
    ASSERT_TRUE(until(MenuEntertainment::STATE_SIGN));
    sounds->plays.clear();
}

// Rows switched off individually are skipped, and a list hidden by a parent gives an empty result.
// The pointers are borrowed from the scroll view.
std::vector<StructMailItem*> EntertainmentFixture::shownRows() const {
    std::vector<StructMailItem*> rows;
    const WidgetScrollView* list = menu().mailScrollView.get();
    if (!list || !list->object().activeInHierarchy()) return rows;
    for (WidgetScrollView::ScrollItem* item : list->getVisualItems())
        if (auto* row = dynamic_cast<StructMailItem*>(item); row && row->object().activeSelf())
            rows.push_back(row);
    return rows;
}

std::vector<std::string> EntertainmentFixture::shownTitles() const {
    std::vector<std::string> titles;
    for (StructMailItem* row : shownRows()) titles.push_back(row->titleLabel->text());
    return titles;
}

// Null also when the mail exists but has no shown row, so callers check before use.
StructMailItem* EntertainmentFixture::rowOf(const std::string& mailID) const {
    for (StructMailItem* row : shownRows())
        if (row->mailID == mailID) return row;
    return nullptr;
}

} // namespace quiz::test
