#pragma once
// The salon's order letters and what they ask of the player: the colour a customer wants mixed from
// the red (1), blue (2) and yellow (4) dyes, and the items a lost game still pays by customers finished.

#include <string_view>

namespace parttime {

class SalonOrder {
public:
    // The letters a new customer may bring, each as likely: seven colours and "D" (cut and dry only).
    static constexpr std::string_view kOrders = "RBPYOGAD";
    // The letters a customer moves on to: to the washing station, and the final dry after it.
    static constexpr char kWash = 'W';
    static constexpr char kFinalDry = 'F';
    static constexpr char kCutAndDry = 'D';

    static constexpr int kRed = 1, kBlue = 2, kYellow = 4;

    // The colour a mix of dyes gives (1 to 7), or 0 for no colour.
    static char LetterOf(int colour) { return colour >= 1 && colour <= 7 ? kOrders[colour - 1] : 0; }
    // The dyes a colour order asks for; 0 for a letter that is no colour.
    static int ColourOf(char order) {
        const size_t at = kOrders.find(order);
        return at != std::string_view::npos && at < 7 ? static_cast<int>(at) + 1 : 0;
    }
    // Whether the dye (kRed, kBlue or kYellow) belongs to the order.
    static bool Wants(char order, int dye) { return (ColourOf(order) & dye) != 0; }
    // The items a game lost after `finished` customers still pays.
    static int ItemsForLoss(int finished) {
        if (finished <= 0) return 0;
        return finished >= 4 ? 2 : 1;
    }
};

}  // namespace parttime
