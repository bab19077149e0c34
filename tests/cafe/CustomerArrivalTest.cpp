/*
 * Checks who is let into the cafe, which seat they get, when attempts are made and what a restart
 * clears. The tests set the roster, load the cafe, fill seats and the order queue with plain
 * objects, and then either call TryArrive themselves or step the world and let the arrival routine
 * run. Two records have to agree throughout: the cuses list of who sits where, and the isSeat
 * marks.
 */
#include "cafe/CustomerMng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Singleton.h"
#include "cafe/Bill.h"
#include "cafe/CafeMng.h"
#include "cafe/CafeSceneTest.h"
#include "cafe/Customer.h"
#include "content/EnumNames.h"
#include "content/MenuMng.h"
#include "core/StoreMng.h"
#include "engine/Clock.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace cafe::test {
namespace {

using game::FriendType;
using game::Singleton;

// The lengths a pause may have, in seconds. Looking doubles up exactly works because the measured
// times are sums of 0.25 s steps, which binary fractions hold without rounding.
const std::set<double> kPauses{5, 7, 10, 12, 15};

// Seats 0 to 9 without freeSeat: 7 leaves nine of them, and -1 matches none, so all ten are
// listed. Ten is the maxTable of a cafe with no upgrades.
std::vector<int> SeatsBut(int freeSeat) {
    std::vector<int> seats;
    for (int s = 0; s < 10; ++s)
        if (s != freeSeat) seats.push_back(s);
    return seats;
}

// Builds a crowd by writing the managers' records directly, so that a situation does not depend on
// which friends happen to be drawn.
class CustomerArrivalTest : public CafeSceneTest {
protected:
    // Someone who holds a seat or waits in the queue: a live object that is not a customer.
    engine::ObjectId Stranger() { return world->CreateObject("Stranger")->Id(); }
    // Someone who has left: the object is destroyed (it takes a frame).
    engine::ObjectId Gone() {
        engine::GameObject* o = world->CreateObject("Gone");
        const engine::ObjectId id = o->Id();
        world->Destroy(o);
        // Destruction needs this frame. It also moves the world's time on by kStep, while the
        // fixed clock stays where it is.
        world->Step(kStep);
        return id;
    }
    // Writes both records of a seat, because the tests compare them afterwards. Nothing here
    // checks the range or whether the seat is already held, so callers pass a free seat below
    // maxTable.
    void HoldSeat(engine::ObjectId who, int seat) {
        customers->cuses.emplace_back(who, seat);
        customers->isSeat[static_cast<size_t>(seat)] = true;
    }
    // One bill in the order queue per entry, in this order.
    void Queue(const std::vector<engine::ObjectId>& who) {
        // All bills share one menu; the tests vary only whose bills they are and their order.
        const auto menu = Singleton<game::MenuMng>::Instance().Get(static_cast<game::MenuType>(0));
        for (engine::ObjectId id : who) cafeMng->Orders().Push(Bill{id, menu});
    }
    int SeatsTaken() const { return static_cast<int>(std::count(customers->isSeat.begin(), customers->isSeat.end(), true)); }
    size_t CustomersInWorld() const { return world->FindAll<Customer>(true).size(); }
};

// One situation and the outcome a single attempt must have. A seat belongs in taken or in gone,
// not both, since each entry gets its own HoldSeat; seat is read only when arrives is true.
struct AttemptRow {
    const char* name;
    std::vector<FriendType> roster;
    int waiters;              // customers waiting in the order queue
    bool twoBillsOfOne;       // the first waiter has two bills in a row
    std::vector<int> taken;   // seats of people present
    std::vector<int> gone;    // seats still marked for customers who have left
    bool friendInside;        // the roster's first friend already sits in the cafe
    bool arrives;
    int seat;                 // the newcomer's seat; -1 for any free one
};

// Each row loads a new cafe, builds its crowd, makes one attempt and compares the records before
// and after. At most two frames run before the attempt, far less than the shortest pause of 5 s,
// so the arrival routine does not add one of its own.
TEST_F(CustomerArrivalTest, OneAttemptBringsAFriendInOnlyWhenThereIsRoom) {
    const AttemptRow rows[] = {
        {"an empty cafe seats the drawn friend", {FriendType::Bear}, 0, false, {}, {}, false, true, -1},
        {"four customers waiting still let one in", {FriendType::Bear}, 4, false, {}, {}, false, true, -1},
        {"five customers waiting keep everyone out", {FriendType::Bear}, 5, false, {}, {}, false, false, -1},
        {"two bills in a row of one customer count as one waiter", {FriendType::Bear}, 4, true, {}, {}, false, true, -1},
        {"five waiting keep everyone out however many seats are free", {FriendType::Bear, FriendType::Cat}, 5, false, {0}, {}, false,
         false, -1},
        {"every seat taken", {FriendType::Bear}, 0, false, SeatsBut(-1), {}, false, false, -1},
        {"the one free seat goes to the newcomer", {FriendType::Bear}, 0, false, SeatsBut(7), {}, false, true, 7},
        {"a customer who has left frees the seat for this very attempt", {FriendType::Bear}, 0, false, SeatsBut(4), {4}, false, true,
         4},
        {"the drawn friend is already inside", {FriendType::Bear}, 0, false, {}, {}, true, false, -1},
        {"nobody in the roster", {}, 0, false, {}, {}, false, false, -1},
    };
    for (const AttemptRow& row : rows) {
        SCOPED_TRACE(row.name);
        SetRoster(row.roster);
        LoadCafe();
        ASSERT_EQ(customers->maxTable, 10);
        // Seated by a real attempt, so the type is known to the manager. With Bear alone in the
        // roster, the next draw can only name Bear again.
        Customer* inside = row.friendInside ? customers->TryArrive() : nullptr;
        if (row.friendInside) {
            ASSERT_NE(inside, nullptr);
        }
        for (int s : row.gone) HoldSeat(Gone(), s);
        for (int s : row.taken) HoldSeat(Stranger(), s);
        std::vector<engine::ObjectId> waiting;
        for (int i = 0; i < row.waiters; ++i) waiting.push_back(Stranger());
        // Doubles the first waiter's bill right beside it: four waiters A B C D become five bills
        // A A B C D. Counting bills instead of customers would reach five and refuse the newcomer.
        if (row.twoBillsOfOne) waiting.insert(waiting.begin(), waiting.front());
        Queue(waiting);
        std::vector<std::pair<engine::ObjectId, int>> present;
        // Leaves out those who have gone. In the row where seat 4 is marked for someone gone,
        // cuses holds ten entries but present nine, so a successful attempt must end with ten, not
        // eleven.
        for (const auto& entry : customers->cuses)
            if (entry.first.Get()) present.push_back(entry);
        const size_t before = CustomersInWorld();

        Customer* newcomer = customers->TryArrive();

        ASSERT_EQ(newcomer != nullptr, row.arrives);
        if (!row.arrives) {
            EXPECT_EQ(customers->cuses, present);
            EXPECT_EQ(CustomersInWorld(), before);
        } else {
            // The newcomer is appended at the end and those present keep their order, which is why
            // back() below is the newcomer.
            ASSERT_EQ(customers->cuses.size(), present.size() + 1);
            EXPECT_TRUE(std::equal(present.begin(), present.end(), customers->cuses.begin()));
            const auto [who, seat] = customers->cuses.back();
            EXPECT_EQ(who, newcomer->Object().Id());
            EXPECT_GE(seat, 0);
            EXPECT_LT(seat, customers->maxTable);
            if (row.seat >= 0) {
                EXPECT_EQ(seat, row.seat);
            }
            for (const auto& [other, otherSeat] : present) EXPECT_NE(otherSeat, seat);
            EXPECT_TRUE(customers->isSeat[static_cast<size_t>(seat)]);
            EXPECT_EQ(newcomer->table, CustomerMng::SeatOf(seat));
            EXPECT_NE(std::find(row.roster.begin(), row.roster.end(), newcomer->type), row.roster.end());
            EXPECT_EQ(CustomersInWorld(), before + 1);
        }
        // A seat is marked exactly when someone present holds it.
        EXPECT_EQ(SeatsTaken(), static_cast<int>(customers->cuses.size()));
    }
}

// Blocks arrivals with a full queue, replaces the scene, and expects the new one to start with an
// empty queue and let a friend in.
TEST_F(CustomerArrivalTest, TheOrderQueueIsTheScenesAndEndsWithIt) {
    SetRoster({FriendType::Bear});
    LoadCafe();
    std::vector<engine::ObjectId> waiting;
    for (int i = 0; i < 5; ++i) waiting.push_back(Stranger());
    Queue(waiting);
    EXPECT_EQ(customers->TryArrive(), nullptr) << "five waiting keep everyone out";
    // Kept as an id, not a pointer, so that it can still be asked after its object is destroyed.
    const engine::ObjectId before = cafeMng->Object().Id();
    world->LoadScene("cafe_scene");
    world->Step(kStep);  // the scene is replaced at the end of this frame
    world->Step(kStep);  // and set up at the start of this one
    EXPECT_EQ(before.Get(), nullptr);
    // The fixture's pointers led into the replaced scene and must be looked up again before use.
    cafeMng = world->FindFirst<CafeMng>(true);
    customers = world->FindFirst<CustomerMng>(true);
    ASSERT_TRUE(cafeMng && customers);
    EXPECT_EQ(cafeMng->Orders().Count(), 0);
    EXPECT_NE(customers->TryArrive(), nullptr);
    EXPECT_EQ(cafeMng->Orders().Count(), 0) << "the newcomer orders at the counter";
}

// With one of two friends inside, a draw that names that friend ends the attempt with nobody
// instead of drawing again. The other friend is removed after each arrival, so every attempt
// starts with one customer.
TEST_F(CustomerArrivalTest, ADrawnFriendWhoIsInsideIsNotDrawnAgain) {
    SetRoster({FriendType::Bear, FriendType::Cat});
    LoadCafe();
    Customer* first = customers->TryArrive();
    ASSERT_NE(first, nullptr);
    const FriendType inside = first->type;
    int none = 0, other = 0;
    for (int i = 0; i < 40; ++i) {
        Customer* c = customers->TryArrive();
        if (!c) {
            ++none;
            continue;
        }
        ++other;
        EXPECT_NE(c->type, inside);
        world->Destroy(c->ObjectPtr());
        // Forty such short frames add up to at most 0.625 s, so the arrival routine's pause of at
        // least 5 s cannot run out during the loop.
        world->Step(1.0 / 64);  // gone: the next attempt frees its seat
    }
    // Half the draws name the friend inside and bring nobody; the others bring the other friend.
    EXPECT_GT(none, 5);
    // About twenty of each outcome are expected from forty attempts, so a bound of five leaves
    // wide room for chance.
    EXPECT_GT(other, 5);
    EXPECT_EQ(CustomersInWorld(), 1u);
}

// Fills the cafe at zero, one and two upgrades. The roster has to hold at least 30 friends for the
// last pass, since a friend already inside is not let in twice.
TEST_F(CustomerArrivalTest, TheUpgradeCountSetsHowManySeatsAreUsed) {
    std::vector<FriendType> everyone;
    for (int i = 0; i < game::EnumCount<FriendType>(); ++i) everyone.push_back(static_cast<FriendType>(i));
    SetRoster(everyone);
    const int seatsByUpgrade[] = {10, 20, 30};
    auto& store = Singleton<game::StoreMng>::Instance();
    for (int upgrades = 0; upgrades < 3; ++upgrades) {
        SCOPED_TRACE(upgrades);
        if (upgrades > 0) {
            // Each pass adds one upgrade to those of the passes before, so their order matters;
            // the store is saved before the cafe is loaded again.
            ASSERT_TRUE(store.Value().Get(game::CafeType::Cafe0)->Upgrade());
            store.Save();
        }
        LoadCafe();
        const int seats = seatsByUpgrade[upgrades];
        EXPECT_EQ(customers->maxTable, seats);
        EXPECT_EQ(customers->upgradeCnt, upgrades);
        // Draws that name someone already inside bring nobody, so filling takes more attempts than
        // seats. The cap ends the loop if the cafe never fills.
        for (int attempt = 0; attempt < 2000 && static_cast<int>(customers->cuses.size()) < seats; ++attempt) customers->TryArrive();
        ASSERT_EQ(static_cast<int>(customers->cuses.size()), seats);
        std::set<int> used;
        for (const auto& [who, seat] : customers->cuses) used.insert(seat);
        // As many different numbers as seats, the lowest 0 and the highest seats - 1, means that
        // each seat is used exactly once.
        EXPECT_EQ(static_cast<int>(used.size()), seats);
        EXPECT_EQ(*used.begin(), 0);
        EXPECT_EQ(*used.rbegin(), seats - 1);
        for (Customer* c : customers->Customers()) EXPECT_LE(c->table[0], upgrades);
        EXPECT_EQ(customers->TryArrive(), nullptr);
        EXPECT_EQ(static_cast<int>(customers->cuses.size()), seats);
    }
}

// Seats the whole roster at once, which needs the 30 seats of two upgrades; a roster larger than
// that would fail the size check.
TEST_F(CustomerArrivalTest, EveryFriendComesInUnderItsOwnNameAndPicture) {
    std::vector<FriendType> everyone;
    for (int i = 0; i < game::EnumCount<FriendType>(); ++i) everyone.push_back(static_cast<FriendType>(i));
    SetRoster(everyone);
    auto& store = Singleton<game::StoreMng>::Instance();
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(store.Value().Get(game::CafeType::Cafe0)->Upgrade());
    store.Save();
    LoadCafe();
    for (int attempt = 0; attempt < 4000 && customers->cuses.size() < everyone.size(); ++attempt) customers->TryArrive();
    ASSERT_EQ(customers->cuses.size(), everyone.size());
    std::set<FriendType> seen;
    for (Customer* c : customers->Customers()) {
        const std::string name(game::Name(c->type));
        SCOPED_TRACE(name);
        seen.insert(c->type);
        EXPECT_EQ(c->Object().Name(), name + "(Clone)");
        auto* picture = c->Object().GetComponent<engine::Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Sprite(), "img/friend/base/" + name);
        // The sprite's name could be right with no picture behind it, so the asset itself is
        // looked up too.
        EXPECT_TRUE(engine::Resources::FindImage(picture->Sprite()));
        EXPECT_NE(c->Object().Find("Order2/Menu1"), nullptr);
    }
    EXPECT_EQ(seen.size(), everyone.size());
}

// Measures the routine's pauses from outside, by the moments when its attempts clear a seat, and
// then repeats the run with the same seed.
TEST_F(CustomerArrivalTest, AttemptsComeAfterPausesOfFiveToFifteenSeconds) {
    SetRoster({FriendType::Bear});
    // The pauses between the arrival routine's attempts over ten minutes of play, the draws after the
    // first one made from `seed`.
    auto pauses = [&](uint64_t seed) {
        LoadCafe();
        engine::Random::Seed(seed);
        // Five customers waiting keep everyone out, so an attempt only clears the seats of those who
        // have left: a seat marked for someone gone shows when an attempt ran.
        std::vector<engine::ObjectId> waiting;
        for (int i = 0; i < 5; ++i) waiting.push_back(Stranger());
        Queue(waiting);
        // One dead id is enough: it goes back on seat 0 after each attempt, ready to show the
        // next.
        const engine::ObjectId gone = Gone();
        HoldSeat(gone, 0);
        // The routine starts in the scene's first frame; its first pause counts from there.
        std::vector<double> out;
        // Gone has already run a second frame, so the world stands at 0.5 s; starting from kStep
        // counts that frame in the first pause.
        double last = kStep;  // the scene's first frame, run by LoadCafe, started the routine
        while (world->Time() < 600) {
            world->Step(kStep);
            engine::Clock::Advance(engine::TimeSpan::FromSeconds(kStep));
            // An empty list means an attempt ran in this frame. Seen at 5.25 s and 12.25 s,
            // attempts give pauses of 5 and 7.
            if (customers->cuses.empty()) {
                out.push_back(world->Time() - last);
                last = world->Time();
                HoldSeat(gone, 0);
            }
        }
        EXPECT_EQ(CustomersInWorld(), 0u);
        return out;
    };
    const std::vector<double> first = pauses(7);
    // Ten minutes of nothing but 15 s pauses would hold about forty, so fewer means that attempts
    // come too rarely.
    ASSERT_GE(first.size(), 600u / 15);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(kPauses.count(first[i])) << "pause " << i << " lasted " << first[i] << " s";
    // Beyond each pause being allowed, every one of the five lengths has to turn up.
    EXPECT_EQ(std::set<double>(first.begin(), first.end()), kPauses);
    // The same seed gives the same pauses.
    const std::vector<double> again = pauses(7);
    const auto common = static_cast<std::ptrdiff_t>(std::min(first.size(), again.size()));
    ASSERT_GE(common, 20);
    // The first pause is skipped because LoadCafe drew it before the seed was set. It can differ
    // between runs and shift the rest, so one run may fit in more pauses; only the shared length
    // is compared.
    EXPECT_EQ(std::vector<double>(again.begin() + 1, again.begin() + common), std::vector<double>(first.begin() + 1, first.begin() + common));
}

// Init on a cafe in use must empty both records at once, remove the customers by the next frame
// and begin a new pause.
TEST_F(CustomerArrivalTest, RestartingRemovesEveryoneAndTheFirstNewcomerComesAfterAPause) {
    SetRoster({FriendType::Bear, FriendType::Cat, FriendType::Dog});
    LoadCafe();
    // A later attempt may draw the friend already inside, so up to twenty are made to get two in.
    for (int i = 0; i < 20 && customers->cuses.size() < 2; ++i) customers->TryArrive();
    ASSERT_EQ(customers->cuses.size(), 2u);
    // From the second pass on, the restart has to remove the newcomer of the pass before.
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        customers->Init(game::CafeType::Cafe0, customers->floors);
        EXPECT_TRUE(customers->cuses.empty());
        EXPECT_EQ(SeatsTaken(), 0);
        // Taken before the next frame, so that this frame counts towards the pause.
        const double restarted = world->Time();
        world->Step(kStep);
        EXPECT_EQ(CustomersInWorld(), 0u);
        while (CustomersInWorld() == 0 && world->Time() < restarted + 20) world->Step(kStep);
        // The wait above gives up after 20 s, past the longest pause of 15 s, so a routine that
        // did not start again fails here instead of looping forever.
        ASSERT_EQ(CustomersInWorld(), 1u);
        EXPECT_TRUE(kPauses.count(world->Time() - restarted)) << world->Time() - restarted;
    }
}

}  // namespace
}  // namespace cafe::test
