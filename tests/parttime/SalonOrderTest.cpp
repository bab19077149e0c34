// The salon's orders as a player serves them: for each order the taps that finish it, and the taps
// out of turn that cost a life, pressed on the real buttons.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "parttime/Salon2Board.h"
#include "parttime/SalonBoard.h"
#include "parttime/SalonOrder.h"
#include "parttime/SalonSceneTest.h"

namespace parttime::test {
namespace {

// Both expectations are checked once, after the last tap, so a row can mix wrong taps with right
// ones and still end with the customer finished.
struct OrderCase {
    const char* name;
    char order;
    bool band;                       // the customer asks for a hair band at the station
    std::vector<std::string> taps;   // "wash" opens the station; "" waits for the station's next step
    int livesLost;
    bool finished;                   // the next customer sits down
};

// The parts are joined in the order given, so a braced list such as {"red", "wash"} can stand
// between the named runs of taps.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
std::vector<std::string> Times(const std::string& tap, int n) { return std::vector<std::string>(static_cast<size_t>(n), tap); }
// Namespace constants in one source file are built in the order written, so kCut and kDry must
// stay above kWash and kCases, which copy them. Nine is the exact count: the row with a tenth tap
// loses a life.
const std::vector<std::string> kCut = Times("cut", 9);
const std::vector<std::string> kDry = Times("dry", 3);
// The whole wash after any band: three showers, three shampoos, three rinses, six towels, and back.
const std::vector<std::string> kWash = Join({Times("shower", 3), {""}, Times("shampoo", 3), {""}, Times("shower", 3), {""},
                                             Times("towel", 6), {""}, {"back"}});

// A wrong tap costs a life but does not undo progress: in TenthScissorTap nine cuts finish the
// cut, the tenth costs one life, and three dryer taps still finish the order. Some useless taps
// are free: a second red for purple, the wash button while green is only blue, and back before the
// wash is done. DryerDoesNotSkipTheCut loses two lives for two taps and leaves the same customer
// seated.
const OrderCase kCases[] = {
    {"CutAndDry", 'D', false, Join({kCut, kDry}), 0, true},
    {"TenthScissorTap", 'D', false, Join({kCut, {"cut"}, kDry}), 1, true},
    {"DryerBeforeTheCut", 'D', false, Join({{"dry"}, kCut, kDry}), 1, true},
    {"DryerDoesNotSkipTheCut", 'D', false, Times("dry", 2), 2, false},
    {"FourthDryerTap", 'D', false, Join({kCut, Times("dry", 4)}), 1, true},
    {"DyeOnACutAndDry", 'D', false, Join({kCut, {"red"}, kDry}), 1, true},
    {"CutAloneIsNotDone", 'D', false, kCut, 0, false},
    {"Red", 'R', false, Join({kCut, {"red", "wash"}, kWash, kDry}), 0, true},
    {"PurpleRedThenBlue", 'P', false, Join({kCut, {"red", "blue", "wash"}, kWash, kDry}), 0, true},
    {"PurpleBlueThenRed", 'P', false, Join({kCut, {"blue", "red", "wash"}, kWash, kDry}), 0, true},
    {"PurpleSecondRedDoesNothing", 'P', false, Join({kCut, {"red", "red", "blue", "wash"}, kWash, kDry}), 0, true},
    {"DyeAfterTheColourIsMixed", 'P', false, Join({kCut, {"red", "blue", "red", "wash"}, kWash, kDry}), 1, true},
    {"PurpleYellowCostsALife", 'P', false, Join({kCut, {"red", "yellow", "blue", "wash"}, kWash, kDry}), 1, true},
    {"AllThreeInAnyOrder", 'A', false, Join({kCut, {"yellow", "blue", "red", "wash"}, kWash, kDry}), 0, true},
    {"GreenHalfMixedIsNotWashed", 'G', false, Join({kCut, {"blue", "wash", "yellow", "wash"}, kWash, kDry}), 0, true},
    {"DyeBeforeTheCut", 'R', false, Join({{"red"}, kCut, {"red", "wash"}, kWash, kDry}), 1, true},
    {"DryerOnAColourOrder", 'O', false, Join({kCut, {"dry", "red", "yellow", "wash"}, kWash, kDry}), 1, true},
    {"ScissorsAfterTheCut", 'Y', false, Join({kCut, {"cut", "yellow", "wash"}, kWash, kDry}), 1, true},
    {"BandFirst", 'B', true, Join({kCut, {"blue", "wash", "band"}, kWash, kDry}), 0, true},
    {"ShowerBeforeTheBand", 'B', true, Join({kCut, {"blue", "wash", "shower", "band"}, kWash, kDry}), 1, true},
    {"BandUnasked", 'B', false, Join({kCut, {"blue", "wash", "band"}, kWash, kDry}), 1, true},
    {"ShampooBeforeTheShower", 'R', false, Join({kCut, {"red", "wash", "shampoo"}, kWash, kDry}), 1, true},
    {"TowelDuringTheRinse", 'R', false,
     Join({kCut, {"red", "wash"}, Times("shower", 3), {""}, Times("shampoo", 3), {"", "towel"}, Times("shower", 3), {""},
           Times("towel", 6), {"", "back"}, kDry}), 1, true},
    {"BackBeforeTheWashIsDone", 'R', false,
     Join({kCut, {"red", "wash"}, Times("shower", 3), {"back", ""}, Times("shampoo", 3), {""}, Times("shower", 3), {""},
           Times("towel", 6), {"", "back"}, kDry}), 0, true},
    {"SeventhTowel", 'R', false,
     Join({kCut, {"red", "wash"}, Times("shower", 3), {""}, Times("shampoo", 3), {""}, Times("shower", 3), {""},
           Times("towel", 7), {"", "back"}, kDry}), 1, true},
    {"DryerBeforeTheWash", 'R', false, Join({kCut, {"red", "dry", "wash"}, kWash, kDry}), 1, true},
};

// TEST_P needs a fixture with a parameter; WithParamInterface adds one to a fixture that already
// has its own test base.
class SalonOrder_ : public SalonSceneTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SalonOrder_, TapsFinishTheOrderAndWrongOnesCostALife) {
    const OrderCase& c = GetParam();
    LoadSalon();
    SkipTitle();
    // Set before the first tap, so the row's letter replaces whatever the customer drew and the
    // result does not hang on chance.
    GiveOrder(c.order);
    for (const std::string& tap : c.taps) {
        if (tap.empty()) {
            // This wait comes on top of the gap that follows each tap, and the station is not
            // touched while it runs.
            Run(Salon2Board::kStepPause);
            continue;
        }
        // A failed ASSERT inside Press leaves only Press; this wrapper ends the test body too, so
        // later taps are not pressed from a wrong state.
        ASSERT_NO_FATAL_FAILURE(Press({tap.c_str()}));
        // The band is settled only when the tap really opened the station. In
        // GreenHalfMixedIsNotWashed the first "wash" leaves it hidden, so nothing is set until the
        // second one, after yellow.
        if (tap == "wash" && station->Object().ActiveSelf() && station->process == Salon2Board::kShower) AskBand(c.band);
    }
    // Leaves time after the last tap for the next customer to sit down before the counts are read.
    Run(1.1);
    EXPECT_EQ(LivesLost(), c.livesLost);
    EXPECT_EQ(chair->gameCnt, c.finished ? 1 : 0);
    // The first customer has serial 1 and the next has 2, so an order that is counted without a
    // new customer in the chair still fails.
    EXPECT_EQ(chair->Serial(), c.finished ? 2 : 1);
    // Holds for every row: the station was never opened, or "back" closed it again.
    EXPECT_FALSE(station->Object().ActiveSelf());
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Orders, SalonOrder_, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

// Each dye is one bit: red 1, blue 2, yellow 4. Purple is 1 + 2 = 3, orange 1 + 4 = 5, green 2 + 4
// = 6, and all three give 7.
TEST(SalonOrderLetters, EachColourIsTheMixOfItsDyes) {
    const struct {
        char letter;
        int dyes;
    } rows[] = {{'R', 1}, {'B', 2}, {'P', 3}, {'Y', 4}, {'O', 5}, {'G', 6}, {'A', 7}, {'D', 0}, {'W', 0}, {'F', 0}};
    for (const auto& r : rows) {
        EXPECT_EQ(SalonOrder::ColourOf(r.letter), r.dyes) << r.letter;
        // Only colours are checked backwards: D, W and F all give 0, so 0 cannot lead back to one
        // letter.
        if (r.dyes) {
            EXPECT_EQ(SalonOrder::LetterOf(r.dyes), r.letter);
        }
    }
    EXPECT_EQ(SalonOrder::LetterOf(0), 0);
    // Three bits reach 7 at most, so 8 is the first value past the range and gives no letter.
    EXPECT_EQ(SalonOrder::LetterOf(8), 0);
}

}  // namespace
}  // namespace parttime::test
