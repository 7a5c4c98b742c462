// The game's shared constants: scenes, modes, boosters, reward and record kinds, resource paths, clip
// names, and the sheet, column and text keys of the configuration table "Table". No behaviour.
#pragma once

#include <array>

// Every text key of the table, in declaration order. Each key's value is its own name, so the list is
// written once and expands into both the members and TEXT_KEYS.
#define QUIZ_CONST_TEXT_KEYS(X)                                                                              \
    X(TEXT_MODE_STAGE)                                                                                       \
    X(TEXT_MODE_CHELLANGE)                                                                                   \
    X(TEXT_MODE_TIME)                                                                                        \
    X(TEXT_MODE_SURVIVAL)                                                                                    \
    X(TEXT_MODE_BATTLE)                                                                                      \
    X(TEXT_SYLA_PRINCESS)                                                                                    \
    X(TEXT_PARENT_STAGE_ITEM)                                                                                \
    X(TEXT_CHILD_STAGE_TITLE)                                                                                \
    X(TEXT_CHILD_STAGE_ITEM)                                                                                 \
    X(TEXT_ENTERTAINMENT)                                                                                    \
    X(TEXT_SHOP)                                                                                             \
    X(TEXT_MISSION)                                                                                          \
    X(TEXT_COMMUNITY)                                                                                        \
    X(TEXT_NETWORK)                                                                                          \
    X(TEXT_TIME_OUT)                                                                                         \
    X(TEXT_HTTP_ERROR)                                                                                       \
    X(TEXT_OLD_VERSION)                                                                                      \
    X(TEXT_ACCOUNT)                                                                                          \
    X(TEXT_IRREGULAR)                                                                                        \
    X(TEXT_STAGE_ERROR)                                                                                      \
    X(TEXT_NO_HEART)                                                                                         \
    X(TEXT_NO_COIN)                                                                                          \
    X(TEXT_STAGE_ID_ERROR)                                                                                   \
    X(TEXT_BTN_RETRY)                                                                                        \
    X(TEXT_BTN_CANCEL)                                                                                       \
    X(TEXT_BTN_OK)                                                                                           \
    X(TEXT_BTN_YES)                                                                                          \
    X(TEXT_BTN_NO)                                                                                           \
    X(TEXT_BTN_ABANDON)                                                                                      \
    X(TEXT_BTN_EXIT)                                                                                         \
    X(TEXT_BTN_UPDATE)                                                                                       \
    X(TEXT_BTN_BACK)                                                                                         \
    X(TEXT_BTN_DELETE)                                                                                       \
    X(TEXT_EXIT_HINT)                                                                                        \
    X(TEXT_RANK_TOTAL_SCORE)                                                                                 \
    X(TEXT_RANK_STAGE_PRGRESS)                                                                               \
    X(TEXT_RANK_TOTAL_SATRS)                                                                                 \
    X(TEXT_RANK_LEVEL)                                                                                       \
    X(TEXT_RANK_COINS)                                                                                       \
    X(TEXT_RANK_DIAMONDS)                                                                                    \
    X(TEXT_RANK_TOTAL_PLAY)                                                                                  \
    X(TEXT_RANK_TOTAL_BATTLE)                                                                                \
    X(TEXT_RANK_BATTLE_WIN)                                                                                  \
    X(TEXT_RANK_COIN_HEIST)                                                                                  \
    X(TEXT_RANK_TIME_LIMIT)                                                                                  \
    X(TEXT_RANK_SURVIVAL)                                                                                    \
    X(TEXT_RANK_CHALLENGE)                                                                                   \
    X(TEXT_RANK_MY_RANK)                                                                                     \
    X(TEXT_ITEM_PAGE_TITLE)                                                                                  \
    X(TEXT_ITEM_INFO_SCORE_BONUS)                                                                            \
    X(TEXT_ITEM_INFO_TIME_BONUS)                                                                             \
    X(TEXT_ITEM_INFO_EXP_BONUS)                                                                              \
    X(TEXT_ITEM_INFO_COIN_BONUS)                                                                             \
    X(TEXT_ITEM_INFO_TIME_PUNISH)                                                                            \
    X(TEXT_ITEM_INFO_COMBO_DOUBLE)                                                                           \
    X(TEXT_ITEM_INFO_FEVER_PROB)                                                                             \
    X(TEXT_ITEM_INFO_DIFF_HALF)                                                                              \
    X(TEXT_INFO_COIN_NOT_ENOUGH)                                                                             \
    X(TEXT_NO_COIN_OR_HEART)                                                                                 \
    X(TEXT_CONNECTING)                                                                                       \
    X(TEXT_CLEAR_SUCCESS)                                                                                    \
    X(TEXT_CLEAR_FAILED)                                                                                     \
    X(TEXT_CLEAR_RESULT)                                                                                     \
    X(TEXT_NOW_LOADING)                                                                                      \
    X(TEXT_INFO_TIME_ATTACK)                                                                                 \
    X(TEXT_INFO_CHALLENGE)                                                                                   \
    X(TEXT_INFO_SURVIVAL)                                                                                    \
    X(TEXT_INFO_PRIZE_INFO_01)                                                                               \
    X(TEXT_INFO_PRIZE_INFO_02)                                                                               \
    X(TEXT_INFO_WEEK_PRIZE)                                                                                  \
    X(TEXT_INFO_TICKET)                                                                                      \
    X(TEXT_CHARGE_FIRST)                                                                                     \
    X(TEXT_CHARGE_DAY)                                                                                       \
    X(TEXT_CHARGE_LESS)                                                                                      \
    X(TEXT_CHARGE_WEEKEND)                                                                                   \
    X(TEXT_PURCHASE_SUCCESS)                                                                                 \
    X(TEXT_PURCHASE_FAILED)                                                                                  \
    X(TEXT_SHOP_TITLE)                                                                                       \
    X(TEXT_SHOP_TITLE_DIAMOND)                                                                               \
    X(TEXT_SHOP_TITLE_COIN)                                                                                  \
    X(TEXT_SHOP_TITLE_HEART)                                                                                 \
    X(TEXT_EXCHANGE_NOT_ENOUGH)                                                                              \
    X(TEXT_EXCHANGE_DOUBLE_CHECK)                                                                            \
    X(TEXT_COMMUNITY_TITLE)                                                                                  \
    X(TEXT_RANK_TITLE)                                                                                       \
    X(TEXT_MAIL_TITLE)                                                                                       \
    X(TEXT_MAIL_NO_MAIL)                                                                                     \
    X(TEXT_MISSION_TITLE)                                                                                    \
    X(TEXT_MISSION_DAILY)                                                                                    \
    X(TEXT_MISSION_DAILY_COMPLETE)                                                                           \
    X(TEXT_MISSION_ACHIEVE)                                                                                  \
    X(TEXT_MISSION_MORE_GAME)                                                                                \
    X(TEXT_ENTERTAINMENT_TITLE)                                                                              \
    X(TEXT_PRESENT_TITLE)                                                                                    \
    X(TEXT_ROULETTE_TITLE)                                                                                   \
    X(TEXT_PRESENT_LEVEL_LESS)                                                                               \
    X(TEXT_PRESENT_COOLDOWN)                                                                                 \
    X(TEXT_PRESENT_DIAMOND)                                                                                  \
    X(TEXT_PRESENT_COIN)                                                                                     \
    X(TEXT_PRESENT_HEART)                                                                                    \
    X(TEXT_PRESENT_REMAINING_TIME)                                                                           \
    X(TEXT_PRESENT_CLICK)                                                                                    \
    X(TEXT_ROULETTE_INFO)                                                                                    \
    X(TEXT_ROULETTE_LEVEL_LESS)                                                                              \
    X(TEXT_ROULETTE_NOT_ENOUGH_DIA)                                                                          \
    X(TEXT_ROULETTE_CONGRATULATION)                                                                          \
    X(TEXT_SYLA_REWARD)                                                                                      \
    X(TEXT_SYLA_POTION_01)                                                                                   \
    X(TEXT_SYLA_POTION_02)                                                                                   \
    X(TEXT_SYLA_POTION_03)                                                                                   \
    X(TEXT_SYLA_POTION_04)                                                                                   \
    X(TEXT_SYLA_POTION_COIN)                                                                                 \
    X(TEXT_SYLA_POTION_DIAMOND)                                                                              \
    X(TEXT_SIGN_TITLE)                                                                                       \
    X(TEXT_SIGN_RESIGN_INFO)                                                                                 \
    X(TEXT_SIGN_REWARD)                                                                                      \
    X(TEXT_SIGN_RESIGN_WARNING)                                                                              \
    X(TEXT_SIGN_RESIGN_COIN)                                                                                 \
    X(TEXT_SIGN_ERROR)                                                                                       \
    X(TEXT_MAIL_GET_REWARD)                                                                                  \
    X(TEXT_MAIL_DELETED)                                                                                     \
    X(TEXT_POOL_TITLE)                                                                                       \
    X(TEXT_POOL_INFO)                                                                                        \
    X(TEXT_POOL_GET)                                                                                         \
    X(TEXT_POOL_LEVEL_LESS)                                                                                  \
    X(TEXT_POOL_DIAMOND_ENOUGH)                                                                              \
    X(TEXT_POOL_CLICK)                                                                                       \
    X(TEXT_MIS_INFO_GET_PRESENT)                                                                             \
    X(TEXT_MIS_INFO_ROULETTE)                                                                                \
    X(TEXT_MIS_INFO_MAGIC_POOL)                                                                              \
    X(TEXT_MIS_INFO_SYLA_REWARD)                                                                             \
    X(TEXT_MIS_INFO_SYLA_CHARGE)                                                                             \
    X(TEXT_MIS_INFO_PLAY_STAGE)                                                                              \
    X(TEXT_MIS_INFO_PLAY_CHALLENGE)                                                                          \
    X(TEXT_MIS_INFO_PLAY_TIME_ATTACK)                                                                        \
    X(TEXT_MIS_INFO_PLAY_SURVIVAL)                                                                           \
    X(TEXT_MIS_INFO_SUCCESS_STAGE)                                                                           \
    X(TEXT_MIS_INFO_UPDATE_CHALLENGE)                                                                        \
    X(TEXT_MIS_INFO_UPDATE_TIME_ATTACK)                                                                      \
    X(TEXT_MIS_INFO_UPDATE_SURVIVAL)                                                                         \
    X(TEXT_MIS_INFO_ANY_CHARGE)                                                                              \
    X(TEXT_ACH_NAME_STAGE_MODE_100)                                                                          \
    X(TEXT_ACH_NAME_STAGE_MODE_500)                                                                          \
    X(TEXT_ACH_NAME_STAGE_MODE_1000)                                                                         \
    X(TEXT_ACH_NAME_CHALLENGE_MODE_300)                                                                      \
    X(TEXT_ACH_NAME_TIME_ATTACK_MODE_300)                                                                    \
    X(TEXT_ACH_NAME_SURVIVAL_MODE_300)                                                                       \
    X(TEXT_ACH_NAME_PRESENT_GET_100)                                                                         \
    X(TEXT_ACH_NAME_ROULETTE_PLAY_100)                                                                       \
    X(TEXT_ACH_NAME_MAGIC_POOL_50)                                                                           \
    X(TEXT_ACH_NAME_SYLA_COIN_CHARGE_100)                                                                    \
    X(TEXT_ACH_NAME_SYLA_DIAMOND_CHARGE_100)                                                                 \
    X(TEXT_ACH_NAME_SYLA_REWARD_100)                                                                         \
    X(TEXT_ACH_NAME_DAILY_WEEKDAY_300)                                                                       \
    X(TEXT_ACH_NAME_DAILY_WEEKEND_30)                                                                        \
    X(TEXT_ACH_NAME_ACHIEVE_STAGE_MODE_NUMBER_1)                                                             \
    X(TEXT_ACH_NAME_CHALLENGE_MODE_NUMBER_1)                                                                 \
    X(TEXT_ACH_NAME_TIME_ATTACK_MODE_NUMBER_1)                                                               \
    X(TEXT_ACH_NAME_SURVIVAL_MODE_NUMBER_1)                                                                  \
    X(TEXT_ACH_NAME_ARCH_MAGE)                                                                               \
    X(TEXT_ACH_INFO_STAGE_MODE_100)                                                                          \
    X(TEXT_ACH_INFO_STAGE_MODE_500)                                                                          \
    X(TEXT_ACH_INFO_STAGE_MODE_1000)                                                                         \
    X(TEXT_ACH_INFO_CHALLENGE_MODE_300)                                                                      \
    X(TEXT_ACH_INFO_TIME_ATTACK_MODE_300)                                                                    \
    X(TEXT_ACH_INFO_SURVIVAL_MODE_300)                                                                       \
    X(TEXT_ACH_INFO_PRESENT_GET_100)                                                                         \
    X(TEXT_ACH_INFO_ROULETTE_PLAY_100)                                                                       \
    X(TEXT_ACH_INFO_MAGIC_POOL_50)                                                                           \
    X(TEXT_ACH_INFO_SYLA_COIN_CHARGE_100)                                                                    \
    X(TEXT_ACH_INFO_SYLA_DIAMOND_CHARGE_100)                                                                 \
    X(TEXT_ACH_INFO_SYLA_REWARD_100)                                                                         \
    X(TEXT_ACH_INFO_DAILY_WEEKDAY_300)                                                                       \
    X(TEXT_ACH_INFO_DAILY_WEEKEND_30)                                                                        \
    X(TEXT_ACH_INFO_ACHIEVE_STAGE_MODE_NUMBER_1)                                                             \
    X(TEXT_ACH_INFO_CHALLENGE_MODE_NUMBER_1)                                                                 \
    X(TEXT_ACH_INFO_TIME_ATTACK_MODE_NUMBER_1)                                                               \
    X(TEXT_ACH_INFO_SURVIVAL_MODE_NUMBER_1)                                                                  \
    X(TEXT_ACH_INFO_ARCH_MAGE)                                                                               \
    X(TEXT_NOTIFICATION_HEART_MESSAGE)                                                                       \
    X(TEXT_NOTIFICATION_PRESENT_MESSAGE)                                                                     \
    X(TEXT_NOTIFICATION_SYLA_MESSAGE)                                                                        \
    X(TEXT_EXIT_GAME)                                                                                        \
    X(TEXT_SYLA_POTION_NAME_01)                                                                              \
    X(TEXT_SYLA_POTION_NAME_02)                                                                              \
    X(TEXT_SYLA_POTION_NAME_03)                                                                              \
    X(TEXT_SYLA_POTION_NAME_04)                                                                              \
    X(TEXT_CLEAR_SCORE)                                                                                      \
    X(TEXT_CLEAR_LEVEL_BONUS)                                                                                \
    X(TEXT_CLEAR_TIME_BONUS)                                                                                 \
    X(TEXT_CLEAR_ITEM_BONUS)                                                                                 \
    X(TEXT_CLEAR_BEST_SCORE)                                                                                 \
    X(TEXT_CLEAR_MY_RANKING)                                                                                 \
    X(TEXT_CLEAR_SPENT_TIME)                                                                                 \
    X(TEXT_CLEAR_BEST_TIME)                                                                                  \
    X(TEXT_CLEAR_SYLA_EXP)                                                                                   \
    X(TEXT_SETTING_SOUND)                                                                                    \
    X(TEXT_SETTING_SOUND_BGM)                                                                                \
    X(TEXT_SETTING_SOUND_SFX)                                                                                \
    X(TEXT_SETTING_NOTIFY)                                                                                   \
    X(TEXT_SETTING_NOTIFY_HEART)                                                                             \
    X(TEXT_SETTING_NOTIFY_PRESENT)                                                                           \
    X(TEXT_SETTING_NOTIFY_SYLA)                                                                              \
    X(TEXT_SETTING_LANGUAGE)                                                                                 \
    X(TEXT_SETTING_CONTACT)                                                                                  \
    X(TEXT_SETTING_CONTACT_SUBJECT)                                                                          \
    X(TEXT_SETTING_CONTACT_BODY)                                                                             \
    X(TEXT_GUIDES_LEVEL)                                                                                     \
    X(TEXT_GUIDES_HEAD)                                                                                      \
    X(TEXT_GUIDES_DIAMOND)                                                                                   \
    X(TEXT_GUIDES_SETTING)                                                                                   \
    X(TEXT_GUIDES_PLAY_TIME)                                                                                 \
    X(TEXT_GUIDES_PLAY_SCORE)                                                                                \
    X(TEXT_GUIDES_PLAY_FORMULA)                                                                              \
    X(TEXT_GUIDES_SELECT_INFO_01)                                                                            \
    X(TEXT_GUIDES_SELECT_INFO_02)                                                                            \
    X(TEXT_GUIDES_ANSWER_CORRECT)                                                                            \
    X(TEXT_GUIDES_ANSWER_WRONG)                                                                              \
    X(TEXT_GUIDES_HOME_BUTTON)                                                                               \
    X(TEXT_GUIDES_COMMUNITY_BUTTON)                                                                          \
    X(TEXT_GUIDES_MISSION_BUTTON)                                                                            \
    X(TEXT_GUIDES_SHOP_BUTTON)                                                                               \
    X(TEXT_GUIDES_ENTERTAINMENT_BUTTON)                                                                      \
    X(TEXT_GUIDES_SYLA_LEVEL)                                                                                \
    X(TEXT_GUIDES_SYLA_PRESENT)                                                                              \
    X(TEXT_GUIDES_SYLA_POTION)                                                                               \
    X(TEXT_GUIDES_SYLA_GAGE_POTION)

// Holds the fixed vocabulary of the game as static constexpr members, so there is no instance, no
// state and no start-up order to care about. Small integers name kinds and serve as array indices,
// while strings name scenes, resources, sheets, columns and text keys. The text keys come from one
// macro list that is expanded twice in the class body, first into members and then into the array
// TEXT_KEYS. Order inside the class matters: the lookup arrays near the end name members declared
// before them, and the macro list is undefined after the class. Strings are literals with static
// lifetime, so holders of these pointers do not free them.
class CONST {
public:
    // Build and features.
    static constexpr int BRANCH_FREEMIUM = 0;
    // The two branch values exist to be compared with GAME_BRANCH. They are plain ints, so the
    // compiler accepts a comparison with an unrelated constant that also happens to be 0 or 1.
    static constexpr int BRANCH_PAID = 1;
    // Fixed at compile time, so a test such as GAME_BRANCH == BRANCH_PAID is a constant expression
    // and can drive if constexpr or static_assert. Switching the branch means rebuilding the
    // sources that include this header; it cannot be changed while the game runs.
    static constexpr int GAME_BRANCH = BRANCH_FREEMIUM;
    // Being a constant false, it lets the compiler drop the body of an ordinary if that tests it,
    // yet that body must still compile. Code under the flag therefore keeps being checked against
    // changes elsewhere even while it is switched off.
    static constexpr bool DEBUG_LOG = false;
    static constexpr bool DEBUG_DATABASE = false;
    // Android resource ids are generated when an application's resources are built, so a literal
    // id holds only while the packaged resources keep the same numbering. The value fits a signed
    // 32-bit int, whose largest value is 2147483647.
    static constexpr int ANDROID_APP_ICON_ID = 2130837505;
    // The store billing public key is a setting of the release (assets/settings.json, "iab_public_key");
    // this is its key there.
    static constexpr const char* IAB_ID = "iab_public_key";
    // Not the same bound as SYLA_LV_MAX: this one is 5 and the maximum is 100. Both are plain
    // ints, so swapping them compiles without a warning.
    static constexpr int SYLA_LV_LIMIT = 5;
    static constexpr int SYLA_LV_MAX = 100;
    // Equal to SYLA_LV_LIMIT and ROULETTE_DIAMOND_LIMIT today, but the three are separate
    // literals. Changing one leaves the other two at 5, so use the constant that belongs to the
    // feature instead of one that merely has the same value.
    static constexpr int ROULETTE_LV_LIMIT = 5;
    // Counts diamonds, not levels, although it has the same value as ROULETTE_LV_LIMIT on the line
    // before. Keep the two apart in comparisons, because the types do not tell them apart.
    static constexpr int ROULETTE_DIAMOND_LIMIT = 5;
    static constexpr int MAGIC_POOL_LV_LIMIT = 10;

    // Scenes.
    static constexpr const char* SCENE_INITIAL = "GameInitial";
    // The string is the scene name and does not follow the member name: SCENE_INITIAL is
    // "GameInitial" and SCENE_GAME is "GamePlay". Compare such names by content, through
    // std::string_view or strcmp, because == on two const char* values compares addresses, and
    // equal text may live at different ones.
    static constexpr const char* SCENE_HOME = "GameHome";
    static constexpr const char* SCENE_MENU = "GameMenu";
    static constexpr const char* SCENE_GAME = "GamePlay";
    static constexpr const char* SCENE_LOADING = "GameLoading";

    // Languages; also the column order of the text sheet.
    static constexpr int LANGUAGE_ZH_TW = 0;
    // Pairs with the column name TEXT_EN_US further down, as 0 pairs with TEXT_ZH_TW. A further
    // language needs the next number here, a column name there and a column in the same position
    // of the sheet; reordering one side alone would show the wrong language.
    static constexpr int LANGUAGE_EN_US = 1;

    // Game modes.
    static constexpr int MODE_STAGE = 0;
    static constexpr int MODE_CHALLENGE = 1;
    // The sheet and text names for this mode differ in wording: the sheet constant is
    // SHEET_MODE_TIME_ATTACK and the text key is TEXT_MODE_TIME. Pick them by mode instead of
    // building a name from another.
    static constexpr int MODE_TIME = 2;
    // Battle takes number 3 and survival 4, while the text keys list survival before battle.
    // TEXT_KEYS[MODE_BATTLE] would thus give TEXT_MODE_SURVIVAL, so a mode number must not be used
    // as a position in TEXT_KEYS. There is also no battle sheet among the SHEET_MODE_* names, so
    // the numbers do not line up with those four either.
    static constexpr int MODE_BATTLE = 3;
    static constexpr int MODE_SURVIVAL = 4;

    // Booster ids: indices into ITEM_KEYS and ITEM_INFOS.
    static constexpr int ITEM_BONUS_SCORE = 0;
    // The id is the position in both lookup arrays at the end of the class. For example
    // ITEM_BONUS_TIME is 1, so ITEM_KEYS[1] gives KEY_ITEM_TIME_BONUS and ITEM_INFOS[1] gives
    // TEXT_ITEM_INFO_TIME_BONUS. Renumbering an id without moving the entries in both arrays would
    // give a booster another one's price row and description.
    static constexpr int ITEM_BONUS_TIME = 1;
    static constexpr int ITEM_BONUS_EXP = 2;
    static constexpr int ITEM_BONUS_COIN = 3;
    static constexpr int ITEM_TIME_PUNISH = 4;
    static constexpr int ITEM_COMBO_DOUBLE = 5;
    static constexpr int ITEM_FEVER_PROB = 6;
    // Highest booster id, so valid indices run from 0 to 7 and both arrays hold 8 entries. A new
    // booster takes id 8 and needs a ninth entry in each. If a size is raised but its entry is
    // left out, the last element becomes a null pointer and still compiles; too many entries for
    // the size is a compile error.
    static constexpr int ITEM_DIFF_HALF = 7;

    // Discount kinds as the server names them.
    static constexpr const char* DISCOUNT_FIRST = "first_purchase";
    // Contains the whole of DISCOUNT_FIRST: "day_first_purchase" ends in "first_purchase". Compare
    // the complete strings, because a substring or suffix search for the first kind would also
    // match this one.
    static constexpr const char* DISCOUNT_DAY = "day_first_purchase";
    // The wire value says insufficient_coin where the member says LESS. The text on the right is
    // what must equal the server's spelling, so renaming the member is harmless while editing the
    // string breaks the match.
    static constexpr const char* DISCOUNT_LESS = "insufficient_coin";
    static constexpr const char* DISCOUNT_WEEKEND = "weekend_discount";

    // Present kinds, also the lucky-wheel slot kinds.
    static constexpr int PRESENT_DIAMOND = 0;
    // Diamond, coin and heart run 0, 1, 2, the same order as the text keys TEXT_PRESENT_DIAMOND,
    // TEXT_PRESENT_COIN and TEXT_PRESENT_HEART. The pack types taken by AnswerRecords::packs also
    // use 1 for coins and 2 for hearts, but as separate literals that do not follow a change made
    // here.
    static constexpr int PRESENT_COIN = 1;
    static constexpr int PRESENT_HEART = 2;

    // Heroine payments.
    static constexpr int SYLA_COIN_SMALL = 0;
    // This numbering is unrelated to the present kinds even though both cover 0 to 2. The value 2
    // is a diamond payment here and a heart present there, and 0 is a small coin payment here and
    // a diamond present there. Since both are ints, passing one for the other compiles and
    // silently picks the wrong currency.
    static constexpr int SYLA_COIN_LARGE = 1;
    static constexpr int SYLA_DIAMOND = 2;

    // Avatar kinds.
    static constexpr int HEAD_DEFAULT = 0;
    // Zero is the default kind, so a zero-initialised avatar field already reads as HEAD_DEFAULT.
    // Keep that when adding kinds, and append new ones after 2 so that numbers already in use keep
    // their meaning.
    static constexpr int HEAD_NETWORK = 1;
    static constexpr int HEAD_CUSTOM = 2;

    // Heroine outfits.
    static constexpr int GIMMICK_STANDARD = 0;
    // As with avatars, 0 is the standard outfit, which makes a value-initialised int a valid
    // choice. The numbers are consecutive from 0 to 3, so a range check against
    // GIMMICK_BIKINI_GREEN covers the set until another outfit is added.
    static constexpr int GIMMICK_SHIRT = 1;
    static constexpr int GIMMICK_BIKINI_WHITE = 2;
    static constexpr int GIMMICK_BIKINI_GREEN = 3;

    // Mission kinds.
    static constexpr int MISSION_GET_PRESENT = 0;
    // Mission kinds index AnswerRecords::MISSION_TITLES, which has 14 entries for the values 0 to
    // 13. The TEXT_MIS_INFO_* keys are declared in the same order as these numbers, which makes it
    // simple to check one list against the other.
    static constexpr int MISSION_ROULETTE = 1;
    static constexpr int MISSION_MAGIC_POOL = 2;
    static constexpr int MISSION_SYLA_REWARD = 3;
    // One mission kind covers charging, whatever is paid, whereas achievements split it into a
    // coin kind and a diamond kind. The order differs too: the reward comes before the charge here
    // and after both charges in the ACHIEVE_* values.
    static constexpr int MISSION_SYLA_CHARGE = 4;
    // The play kinds run stage, challenge, time attack, survival, with no battle between them, so
    // they cannot be computed by adding a MODE_* value. MISSION_PLAY_STAGE + MODE_SURVIVAL is 5 +
    // 4 = 9, which is MISSION_SUCCESS_STAGE, while the survival kind is 8. Map from mode to
    // mission case by case.
    static constexpr int MISSION_PLAY_STAGE = 5;
    static constexpr int MISSION_PLAY_CHALLENGE = 6;
    static constexpr int MISSION_PLAY_TIME_ATTACK = 7;
    static constexpr int MISSION_PLAY_SURVIVAL = 8;
    // Stage missions use success where the other three modes use update, so this group of four has
    // no shared name pattern. The order still matches the play group: adding 4 to a play kind
    // gives its counterpart, as in 6 + 4 = 10 for challenge.
    static constexpr int MISSION_SUCCESS_STAGE = 9;
    static constexpr int MISSION_UPDATE_CHALLENGE = 10;
    static constexpr int MISSION_UPDATE_TIME_ATTACK = 11;
    static constexpr int MISSION_UPDATE_SURVIVAL = 12;
    // Last mission kind. A new one takes 14 and needs MISSION_TITLES to grow to 15 entries,
    // because reading a 14-entry std::array at index 14 with [] is undefined behaviour, not a
    // reported error.
    static constexpr int MISSION_ANY_CHARGE = 13;

    // Achievement kinds.
    static constexpr int ACHIEVE_STAGE_MODE_100 = 0;
    // The number in the name is part of the kind's identity, not its value: this kind is 1, not
    // 500. The value selects an entry of AnswerRecords::ACHIEVE_SUFFIXES, and a suffix joined to
    // the name or info prefix forms the text key, as in "TEXT_ACH_NAME_" + "STAGE_MODE_500".
    static constexpr int ACHIEVE_STAGE_MODE_500 = 1;
    static constexpr int ACHIEVE_STAGE_MODE_1000 = 2;
    // From here the three other modes have one kind each, while the stage mode has three tiers at
    // 0, 1 and 2. A mode number therefore gives no usable offset into this group.
    static constexpr int ACHIEVE_CHALLENGE_MODE_300 = 3;
    static constexpr int ACHIEVE_TIME_ATTACK_MODE_300 = 4;
    static constexpr int ACHIEVE_SURVIVAL_MODE_300 = 5;
    static constexpr int ACHIEVE_PRESENT_GET_100 = 6;
    static constexpr int ACHIEVE_ROULETTE_PLAY_100 = 7;
    static constexpr int ACHIEVE_MAGIC_POOL_50 = 8;
    // Coin and diamond charges are counted as separate kinds, 9 and 10. Code that handles a
    // heroine payment has to choose between them by currency, with both SYLA_COIN_SMALL and
    // SYLA_COIN_LARGE being coin payments.
    static constexpr int ACHIEVE_SYLA_COIN_CHARGE_100 = 9;
    static constexpr int ACHIEVE_SYLA_DIAMOND_CHARGE_100 = 10;
    static constexpr int ACHIEVE_SYLA_REWARD_100 = 11;
    static constexpr int ACHIEVE_DAILY_WEEKDAY_300 = 12;
    static constexpr int ACHIEVE_DAILY_WEEKEND_30 = 13;
    // The text keys for this kind keep an extra word: TEXT_ACH_NAME_ACHIEVE_STAGE_MODE_NUMBER_1
    // and TEXT_ACH_INFO_ACHIEVE_STAGE_MODE_NUMBER_1. Dropping ACHIEVE_ from the constant's name
    // and adding the prefix gives a key that is not in the list, so take this spelling from the
    // key itself.
    static constexpr int ACHIEVE_STAGE_MODE_NUMBER_1 = 14;
    static constexpr int ACHIEVE_CHALLENGE_MODE_NUMBER_1 = 15;
    static constexpr int ACHIEVE_TIME_ATTACK_MODE_NUMBER_1 = 16;
    // The four number-one kinds run stage, challenge, time attack, survival and leave out battle.
    // Adding MODE_SURVIVAL to the first gives 14 + 4 = 18, which is ACHIEVE_ARCH_MAGE, so the mode
    // number must be mapped explicitly here as well.
    static constexpr int ACHIEVE_SURVIVAL_MODE_NUMBER_1 = 17;
    // Highest achievement value, which fits the 19 entries of ACHIEVE_SUFFIXES. The name keys and
    // the info keys are two blocks of 19 in the same order, so in TEXT_KEYS an info key stands 19
    // places after its name key. A new achievement needs a key in both blocks, a suffix and the
    // next number.
    static constexpr int ACHIEVE_ARCH_MAGE = 18;

    // Sounds: keys of the audio manager.
    static constexpr const char* SND_PATH = "Sound/";
    // The BGM_* and SFX_* values already begin with "Sound/". Putting SND_PATH in front of one
    // would give "Sound/Sound/bgm_home", so join that prefix only to a bare clip name. The values
    // carry no file extension.
    static constexpr const char* BGM_HOME = "Sound/bgm_home";
    static constexpr const char* BGM_MENU = "Sound/bgm_menu";
    static constexpr const char* BGM_GAME = "Sound/bgm_gameplay";
    static constexpr const char* SFX_BTN_WEAK = "Sound/button1";
    static constexpr const char* SFX_BTN_STRONG = "Sound/button3";
    static constexpr const char* SFX_COUNTDOWN = "Sound/decision13";
    static constexpr const char* SFX_CORRECT = "Sound/correct2";
    static constexpr const char* SFX_INCORRECT = "Sound/incorrect1";
    static constexpr const char* SFX_FEVER_MODE = "Sound/space1";
    static constexpr const char* SFX_GAME_START = "Sound/gong-played1";
    static constexpr const char* SFX_GAME_END = "Sound/gong-played2";
    static constexpr const char* SFX_RESULT_COUNTING = "Sound/telepathy1";
    static constexpr const char* SFX_STAR_GET = "Sound/decision4";
    // Letter case belongs to the key. This one and SFX_SYLA_RANK_UP write LevelUp with a capital
    // U, while SFX_SYLA_LEVEL_UP writes Levelup, so making them uniform would change which string
    // is looked up.
    static constexpr const char* SFX_LEVEL_UP = "Sound/LevelUp_02A";
    static constexpr const char* SFX_STAGE_WIN = "Sound/Win_04B";
    static constexpr const char* SFX_STAGE_LOSE = "Sound/Fail_03A";
    static constexpr const char* SFX_PRESENT_CLOSE = "Sound/sceneswitch1";
    static constexpr const char* SFX_SYLA_POTION = "Sound/magic-stick1";
    static constexpr const char* SFX_SYLA_LEVEL_UP = "Sound/Levelup_01B";
    static constexpr const char* SFX_SYLA_RANK_UP = "Sound/LevelUp_03A";
    // Has the same value as SFX_SYLA_POTION, so a container keyed by these strings holds one entry
    // for both. Changing the sound of one effect means giving it its own string; replacing the
    // resource behind the shared key changes both.
    static constexpr const char* SFX_SYLA_GIMMICK = "Sound/magic-stick1";

    // Object templates.
    static constexpr const char* PREFAB_STRUCT_LODING = "Prefabs/StructLoading";
    // The folder is part of the value, in contrast to the scene and animation names, which are
    // bare. There is no separate prefix constant for templates as there is for sounds.
    static constexpr const char* PREFAB_MENU_POPUP = "Prefabs/MenuPopup";
    static constexpr const char* PREFAB_TOUCH_PARTICLE = "Prefabs/TouchParticle";

    // Animation clips of the gift box and the lucky wheel.
    static constexpr const char* ANIME_GIFT_OPEN = "open_gift02";
    // The spaces are part of the clip name, whereas the matching wheel clip joins its words with
    // underscores. Names are matched as written, so the two styles must not be unified here
    // without renaming the clip itself.
    static constexpr const char* ANIME_GIFT_CLOSE = "open to close";
    static constexpr const char* ANIME_ROULETTE_OPEN = "Turntable_open02";
    static constexpr const char* ANIME_ROULETTE_CLOSE = "Turntable_open_to_close";
    // The wheel has a third clip that the gift box has no counterpart for, so code shared by the
    // two cannot assume the same set of clips. Its 02 ending is part of the name and is not shared
    // by the closing clips.
    static constexpr const char* ANIME_ROULETTE_GET = "Turntable_open_pop_up02";

    // The configuration table: resource, sheets, text columns and placeholders.
    static constexpr const char* TABLE = "Table";
    // "Text table". The sheet names are Chinese and have to equal the names in the table exactly.
    // Keep the file encoded as UTF-8 and compare whole strings: in UTF-8 each of these three
    // characters takes three bytes, so the length is 9, and cutting at a byte count can split a
    // character.
    static constexpr const char* SHEET_TEXT = "文字表";
    // "Parameter settings", the sheet that goes with the parameter keys below, such as the base
    // score and the heart limit.
    static constexpr const char* SHEET_SETTING = "參數設定";
    // The four mode sheets are, in order, "stage mode", "challenge mode", "time-attack mode" and
    // "survival mode". The mode columns further down are declared once for the group instead of
    // once per sheet.
    static constexpr const char* SHEET_MODE_STAGE = "闖關模式";
    static constexpr const char* SHEET_MODE_CHALLENGE = "挑戰模式";
    static constexpr const char* SHEET_MODE_TIME_ATTACK = "競速模式";
    static constexpr const char* SHEET_MODE_SURVIVAL = "生存模式";
    // "Item price". Its rows are found by the KEY_ITEM_* names, which ITEM_KEYS gives by booster
    // id, so a booster renamed in the sheet has to be renamed here too.
    static constexpr const char* SHEET_ITEM_PRICE = "道具價格";
    // Despite the TEXT_ prefix, this and TEXT_EN_US are column names and not text keys. They are
    // declared outside the macro list and so do not appear in TEXT_KEYS.
    static constexpr const char* TEXT_ZH_TW = "ZH_TW";
    static constexpr const char* TEXT_EN_US = "EN_US";
    static constexpr const char* TAG_TEXT_VALUE = "[value]";
    // Neither placeholder occurs inside the other, because "[value]" closes its bracket where this
    // one continues with 02. Replacing one therefore leaves the other untouched, and the order of
    // the two replacements does not matter as long as an inserted value contains no placeholder
    // itself.
    static constexpr const char* TAG_TEXT_VALUE_02 = "[value02]";

    // Parameter keys. The child-stage count is fixed in code; its key is kept for the sheet's sake.
    static constexpr const char* KEY_BASE_SCORE = "答題基本分數";
    // "Fever energy limit". The next three keys belong with it: fever gained for a correct answer,
    // fever consumed per second, and bonus energy.
    static constexpr const char* KEY_FEVER_MAX = "狂熱能量上限";
    static constexpr const char* KEY_FEVER_OBTAIN = "答對獲得狂熱值";
    // The label gives a rate per second, so the amount to take away depends on elapsed time and
    // not on frames. At a rate of 10, half a second costs 5, however many frames were drawn in it.
    static constexpr const char* KEY_FEVER_CONSUME = "狂熱每秒消耗";
    static constexpr const char* KEY_FEVER_BONUS = "獎勵能量";
    static constexpr const char* KEY_STAGE_COUNT = "小關數量";
    static constexpr const char* KEY_HEART_MAX = "愛心上限";
    // "Heart recovery time". The label names no unit, so check the sheet's figure before
    // converting it to seconds or minutes.
    static constexpr const char* KEY_HEART_TIME = "愛心恢復時間";

    // Mode sheet columns. KEY_BONUS_PROBABILITY (a percent) is not KEY_FEVER_BONUS: same characters,
    // swapped.
    static constexpr const char* KEY_LEVEL = "關卡";
    // "Basic number of questions", followed by "increase in questions". These are two columns, a
    // starting count and a growth figure, so the number for a later level is not read from the
    // base column alone.
    static constexpr const char* KEY_QUES_BASE = "基本題數";
    static constexpr const char* KEY_QUES_ADD = "題數增加";
    static constexpr const char* KEY_NUM_MIN = "最小值";
    // By its label this is a decrease after two levels passed, while KEY_MAX_INCREASE is an
    // increase after one. The two bounds move at different paces: after four levels the minimum
    // would have dropped by two steps and the maximum risen by four. Do not apply one step count
    // to both.
    static constexpr const char* KEY_MIN_DECREASE = "過兩關減少";
    static constexpr const char* KEY_NUM_MAX = "最大值";
    static constexpr const char* KEY_MAX_INCREASE = "過一關增加";
    static constexpr const char* KEY_OPERATOR = "運算";
    static constexpr const char* KEY_ANS_TIME = "回答時間";
    // "Total time", as opposed to the answer time in the column before it. Mixing them up confuses
    // a limit for one answer with a limit for the whole run, and both would read as plausible
    // numbers.
    static constexpr const char* KEY_ANS_TOTAL_TIME = "總時間";
    static constexpr const char* KEY_BONUS_PROBABILITY = "能量獎勵";

    // Booster names: the row keys of the price sheet.
    static constexpr const char* KEY_ITEM_SCORE_BONUS = "分數加成";
    static constexpr const char* KEY_ITEM_TIME_BONUS = "時間加成";
    static constexpr const char* KEY_ITEM_EXP_BONUS = "經驗加成";
    static constexpr const char* KEY_ITEM_COIN_BONUS = "金幣加成";
    // Reads "penalty avoidance": the booster spares the player the penalty, although the member
    // name mentions just the punishment. Its id is ITEM_TIME_PUNISH, 4, and ITEM_KEYS[4] leads
    // here.
    static constexpr const char* KEY_ITEM_TIME_PUNISH = "懲罰迴避";
    static constexpr const char* KEY_ITEM_COMBO_DOUBLE = "雙倍連擊";
    // Reads "appearance rate of energy objects". This is a booster's row key; the base chance in
    // the mode sheets is the separate column KEY_BONUS_PROBABILITY.
    static constexpr const char* KEY_ITEM_FEVER_PROB = "能量物件出現率";
    static constexpr const char* KEY_ITEM_DIFF_HALF = "難度減半";

    // Text keys.
#define QUIZ_CONST_TEXT_MEMBER(name) static constexpr const char* name = #name;
    // Expands to one declaration per listed key; X(TEXT_SHOP) becomes a member TEXT_SHOP whose
    // value is "TEXT_SHOP", since # turns the argument into a string. Renaming a list entry thus
    // changes both the identifier and the string looked up in the table. Listing a key twice fails
    // to compile as a redeclared member. The text keys in AnswerRecords::RANKING_KEYS are separate
    // literals, so the compiler does not notice when a rename here leaves them behind.
    QUIZ_CONST_TEXT_KEYS(QUIZ_CONST_TEXT_MEMBER)
#undef QUIZ_CONST_TEXT_MEMBER

    // By booster id: price-sheet row key and description text key.
    static constexpr std::array<const char*, 8> ITEM_KEYS = {
        KEY_ITEM_SCORE_BONUS, KEY_ITEM_TIME_BONUS,   KEY_ITEM_EXP_BONUS,  KEY_ITEM_COIN_BONUS,
        KEY_ITEM_TIME_PUNISH, KEY_ITEM_COMBO_DOUBLE, KEY_ITEM_FEVER_PROB, KEY_ITEM_DIFF_HALF,
    };
    // Must stay after the expansion that declares the text members, because an in-class
    // initialiser of a static member sees just the names declared before it. The entries are keys
    // to look up, not the descriptions themselves. Check the id before indexing with [], which
    // does no range check: 0 to 7 is valid, and -1 or 8 is undefined behaviour.
    static constexpr std::array<const char*, 8> ITEM_INFOS = {
        TEXT_ITEM_INFO_SCORE_BONUS, TEXT_ITEM_INFO_TIME_BONUS,  TEXT_ITEM_INFO_EXP_BONUS,
        TEXT_ITEM_INFO_COIN_BONUS,  TEXT_ITEM_INFO_TIME_PUNISH, TEXT_ITEM_INFO_COMBO_DOUBLE,
        TEXT_ITEM_INFO_FEVER_PROB,  TEXT_ITEM_INFO_DIFF_HALF,
    };

    // Every text key above, in declaration order.
#define QUIZ_CONST_TEXT_ITEM(name) name,
    // The second expansion turns each entry into a member name plus a comma, and the comma left
    // after the last one is allowed in a braced list. std::to_array works out the length from the
    // list, which is why the type is auto and no count has to be kept in step. Positions are not
    // stable ids: a key inserted in the middle of the list moves the later ones up by one, so
    // store the key and not its index.
    static constexpr auto TEXT_KEYS =
        std::to_array<const char*>({QUIZ_CONST_TEXT_KEYS(QUIZ_CONST_TEXT_ITEM)});
#undef QUIZ_CONST_TEXT_ITEM
};

#undef QUIZ_CONST_TEXT_KEYS
