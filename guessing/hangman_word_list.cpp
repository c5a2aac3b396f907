/*
 * Holds the words for games without a second player. PickListWord copies them into the state's
 * word table once per run, stopping at the end marker, and then draws by slot number, so ACCOUNT
 * is slot 1 and WORST slot 137.
 */
#include "guessing/hangman_word_list.h"

namespace hangman {

// Entries must be capitals A to Z only: GameSetUp subtracts '@' from each character, and a space
// or hyphen would get a code that no guess can match. A word must also fit the 20 positions of the
// state's arrays; the longest here, THANKSGIVING, has 12. When words are added, kWordListSize has
// to grow with them and the end marker has to stay behind the last word.
const std::array<std::string_view, kWordListSize> WordList = {
    "ACCOUNT",    "ADVANCED",  "AMERICA",    "AMERICA",   "APPRECIATE",   "ARMY",      "BASIC",
    "BIZARRE",    "BONN",      "BOY",        "BRANDY",    "BREAKFAST",    "BRITAIN",   "BUTTER",
    "BUTTON",     "CAMPAIGN",  "CARNIVAL",   "CHARITY",   "CHECKS",       "CHRISTMAS", "CLOCK",
    "CLOSE",      "COLONEL",   "COLUMNIST",  "COMFORT",   "COMPLEMENT",   "CONDITION", "CONSISTENT",
    "CONTAIN",    "COPY",      "DAILY",      "DESK",      "DINNER",       "DIRECTOR",  "DISTANCE",
    "DISTRIBUTE", "DIVIDE",    "DOCUMENT",   "DOLLAR",    "EASTER",       "EXCELLENT", "EXCITING",
    "EXTRA",      "FACE",      "FAMOUS",     "FAX",       "FINANCE",      "FINISH",    "FORGET",
    "FOUNDATION", "FOUR",      "FRANCE",     "FRANCE",    "FUN",          "GAME",      "GENTLE",
    "GIRL",       "GLORY",     "HALLOWEEN",  "HAPPY",     "HOLIDAY",      "HOLIDAY",   "HUNTER",
    "INCLUDE",    "INITIAL",   "INSERT",     "INSTALL",   "INTRODUCE",    "INVITE",    "KENYA",
    "LETTER",     "LOGO",      "LONDON",     "LONG",      "LUCRATIVE",    "LUNCH",     "MAGAZINE",
    "MAJOR",      "MARINE",    "MOMENT",     "NAVY",      "NOTABLE",      "OCTAGON",   "PAGES",
    "PAID",       "PANTYHOSE", "PARIS",      "PEOPLE",    "PERFORMER",    "PHONE",     "POLITICS",
    "PRAGUE",     "PRESENT",   "PRESIDENT",  "PRICE",     "PROGRAM",      "QUACK",     "QUEEN",
    "QUICK",      "QUICK",     "QUICKLY",    "RABBIT",    "REPORT",       "REQUIRE",   "RESUME",
    "RETURN",     "RINSE",     "SELECT",     "SHEPHERD",  "SHORT",        "SHOULD",    "SHREWD",
    "SIMULATE",   "SNACK",     "SNOW",       "SOAP",      "SQUARE",       "START",     "STIMULATE",
    "STRIPES",    "TABLE",     "TALL",       "TERMINATE", "THANKSGIVING", "THICK",     "TOKYO",
    "TRIANGLE",   "TROUBLE",   "TWENTY",     "TYPE",      "VIBRANT",      "VICTORY",   "VITAL",
    "VITAMINS",   "WHIPPED",   "WILDERNESS", "WORST",     "*END*",        "*END*",
};

}  // namespace hangman
