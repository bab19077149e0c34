#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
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

TEST(DiscountWindow, AnnouncementReadsTheTrueTimesInBothLanguages) {
    struct Row {
        std::array<int, 5> window;  // tomorrow, afternoon start, start and end on the start's half-day, percent
        const char* english;
        const char* korean;
    };
    const Row rows[] = {
        {{0, 0, 10, 11, 15}, "10~11AM\n15%\ndiscount", "오전\n10시~11시\n랜덤 재료\n15% 할인"},
        {{1, 1, 5, 6, 20}, "Tomorrow\n5~6PM\n20%\ndiscount", "내일 오후\n5시~6시\n랜덤 재료\n20% 할인"},
        // Windows that cross noon: each end on its own half-day.
        {{0, 0, 10, 13, 15}, "10AM~1PM\n15%\ndiscount", "오전 10시~\n오후 1시\n랜덤 재료\n15% 할인"},
        {{0, 0, 10, 12, 10}, "10AM~12PM\n10%\ndiscount", "오전 10시~\n오후 12시\n랜덤 재료\n10% 할인"},
        {{1, 0, 12, 14, 10}, "Tomorrow\n12~2PM\n10%\ndiscount", "내일 오후\n12시~2시\n랜덤 재료\n10% 할인"},
        {{0, 1, 7, 10, 20}, "7~10PM\n20%\ndiscount", "오후\n7시~10시\n랜덤 재료\n20% 할인"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MatBuy::DisText(row.window, true), row.english);
        EXPECT_EQ(MatBuy::DisText(row.window, false), row.korean);
    }
}

// The order card's mark for each grade reads as players read it: a circle for a perfect bowl, a
// triangle for one fault, a cross for a wrong one.
TEST(GradeMark, EachGradeShowsTheShapePlayersReadForIt) {
    struct Row {
        int grade;
        const char* shape;  // what the picture draws
        const char* notShape;
    };
    const Row rows[] = {
        {2, "<circle", "M36,36 L164,164"},
        {1, "<path", "<circle"},
        {0, "M36,36 L164,164", "<circle"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.grade);
        std::ifstream in(std::string(BERRY_ASSETS_DIR) + "/img/cafe/order/" + std::to_string(row.grade) + ".svg");
        const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(svg.empty());
        EXPECT_NE(svg.find(row.shape), std::string::npos);
        EXPECT_EQ(svg.find(row.notShape), std::string::npos);
    }
}

}  // namespace
}  // namespace cafe
