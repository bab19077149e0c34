#include <gtest/gtest.h>

#include <utility>

#include "cafe/MakeBoard.h"
#include "cafe/MatBuy.h"
#include "cafe/OrderBoard.h"

namespace cafe {
namespace {

struct GradeCase {
    int matGet, needed, grade, price, pay;
};

TEST(Grading, ScoreGivesGradeAndPayment) {
    const GradeCase cases[] = {
        {3, 3, 2, 27, 27},  // perfect
        {2, 3, 1, 27, 21},  // one missing: 80 percent, rounded down
        {2, 2, 2, 27, 27},
        {1, 2, 1, 17, 13},  // one wrong on top of a right one
        {0, 1, 1, 17, 13},  // an empty bowl for a one-material menu
        {1, 3, 0, 27, 0},   // two faults
        {-1, 2, 0, 40, 0},
        {4, 3, 0, 27, 0},
    };
    for (const GradeCase& c : cases) {
        const int grade = OrderBoard::Grade(c.matGet, c.needed);
        EXPECT_EQ(grade, c.grade) << c.matGet << "/" << c.needed;
        EXPECT_EQ(MakeBoard::Payment(c.price, grade), c.pay) << c.price;
    }
}

TEST(MaterialPrice, DiscountRoundsHalvesUp) {
    struct Case {
        int price;
        float fraction;
        bool badge;
        int unit;
    } cases[] = {{10, 0.15f, true, 9}, {13, 0.2f, true, 10}, {10, 0.1f, true, 9},
                 {10, 0.2f, false, 10}, {5, 0.1f, true, 5},  {7, 0.15f, true, 6}};
    for (const Case& c : cases) EXPECT_EQ(MatBuy::UnitPrice(c.price, c.fraction, c.badge), c.unit) << c.price << " " << c.fraction;
    EXPECT_EQ(25 * MatBuy::UnitPrice(10, 0.15f, true), 225);
}

TEST(MaterialPrice, QuantityButtonsWrapTensAndUnits) {
    const std::pair<int, int> up[] = {{1, 2}, {9, 1}, {19, 10}, {99, 90}, {45, 46}};
    const std::pair<int, int> down[] = {{2, 1}, {1, 9}, {10, 19}, {90, 99}, {11, 10}};
    const std::pair<int, int> up10[] = {{1, 10}, {5, 15}, {85, 95}, {90, 10}, {99, 19}};
    const std::pair<int, int> down10[] = {{10, 9}, {25, 15}, {1, 91}, {9, 99}};
    for (auto [from, to] : up) EXPECT_EQ(MatBuy::StepUp(from), to) << from;
    for (auto [from, to] : down) EXPECT_EQ(MatBuy::StepDown(from), to) << from;
    for (auto [from, to] : up10) EXPECT_EQ(MatBuy::StepUp10(from), to) << from;
    for (auto [from, to] : down10) EXPECT_EQ(MatBuy::StepDown10(from), to) << from;
    for (int n = 1; n <= 99; ++n)
        for (int next : {MatBuy::StepUp(n), MatBuy::StepDown(n), MatBuy::StepUp10(n), MatBuy::StepDown10(n)}) {
            EXPECT_GE(next, 1) << n;
            EXPECT_LE(next, 99) << n;
        }
}

TEST(DiscountWindow, AnnouncementInBothLanguages) {
    EXPECT_EQ(MatBuy::DisText({0, 0, 10, 13, 15}, true), "10~13AM\n15%\ndiscount");
    EXPECT_EQ(MatBuy::DisText({1, 1, 5, 6, 20}, true), "Tomorrow\n5~6PM\n20%\ndiscount");
    EXPECT_EQ(MatBuy::DisText({0, 1, 5, 8, 10}, false), "오후\n5시~8시\n랜덤 재료\n10% 할인");
    EXPECT_EQ(MatBuy::DisText({1, 0, 10, 11, 15}, false), "내일 오전\n10시~11시\n랜덤 재료\n15% 할인");
}

}  // namespace
}  // namespace cafe
