// A stalemate over plain positions: the same position faced again and again while neither player
// hits a ball on from it.
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/SnookerRules.h"
#include "game/rules/Stalemate.h"

namespace {

using engine::Vec3;
using game::FacedPosition;
using game::TURN;

constexpr TURN kFirst = TURN::PLAYER_1, kSecond = TURN::PLAYER_2;
// What a shot touched first, by roster index (0, the cue ball's own, for nothing).
constexpr int kTouchedNothing = 0, kTouchedRed = 1, kTouchedYellow = 2, kTouchedGreen = 3, kTouchedBrown = 4;

// The cue ball at `cueX` on the centre line, one red and the yellow on the table, the red on.
FacedPosition PositionWithCueAt(float cueX, bool redOnTable = true) {
    // The slots follow the roster index: 0 holds the cue ball, 1 the red, 2 the yellow, and an
    // empty optional is a ball off the table. Slot 1 starts empty and is filled only when the red
    // is wanted.
    FacedPosition p;
    p.balls = {Vec3{cueX, 0, 0}, std::nullopt, Vec3{2, 0, 8}};
    if (redOnTable) p.balls[1] = Vec3{0, 0, 10};
    // The red is named as the ball on even when it is off the table, so a test that wants another
    // ball on overwrites this field, as greenOn does further down.
    p.ballOn = game::kRedOn;
    p.redsLeft = redOnTable ? 1 : 0;
    return p;
}

struct Shot {
    FacedPosition from;
    TURN striker;
    int firstTouched;
};

// Books the shots in order; whether the last one made the frame a stalemate.
bool StalematedBy(const std::vector<Shot>& shots) {
    // Each list of shots gets a watch of its own, so no count carries over from one case to the
    // next.
    game::StalemateWatch watch;
    bool stalemate = false;
    for (const Shot& shot : shots) {
        // StalemateAfterShot is not handed the position; it reads it from the watch, so atStrike
        // has to be set before each call.
        watch.atStrike = shot.from;
        // Every shot overwrites the answer, so just the last one decides, and an empty list gives
        // false.
        stalemate = game::StalemateAfterShot(watch, shot.striker, shot.firstTouched);
    }
    return stalemate;
}

TEST(Stalemate, APositionFacedThreeTimesByBothPlayersWithoutABallOnHitIsAStalemate) {
    const FacedPosition p = PositionWithCueAt(0.0f);
    // A case is a stalemate when its last shot is at least the third from one position, both
    // players have faced it, and no ball on was hit from it meanwhile. In the case that starts the
    // count again, the hit on the red at the second shot leaves two facings after it, so four
    // shots from p still give false. Offsets of 0.03 and 0.01 along the centre line count as the
    // same place, while 0.1 does not.
    const struct {
        const char* what;
        std::vector<Shot> shots;
        bool stalemate;
    } cases[] = {
        {"three misses from it in turn",
         {{p, kFirst, kTouchedNothing}, {p, kSecond, kTouchedNothing}, {p, kFirst, kTouchedYellow}},
         true},
        {"only twice", {{p, kFirst, kTouchedNothing}, {p, kSecond, kTouchedNothing}}, false},
        {"three times, all by one player",
         {{p, kFirst, kTouchedNothing}, {p, kFirst, kTouchedNothing}, {p, kFirst, kTouchedNothing}},
         false},
        {"a ball on hit in between starts the count again",
         {{p, kFirst, kTouchedNothing},
          {p, kSecond, kTouchedRed},
          {p, kFirst, kTouchedNothing},
          {p, kSecond, kTouchedNothing}},
         false},
        {"a ball on hit from it the third time",
         {{p, kFirst, kTouchedNothing}, {p, kSecond, kTouchedNothing}, {p, kFirst, kTouchedRed}},
         false},
        {"other positions faced in between still count",
         {{p, kFirst, kTouchedNothing},
          {PositionWithCueAt(5.0f), kSecond, kTouchedNothing},
          {p, kFirst, kTouchedNothing},
          {PositionWithCueAt(-5.0f), kSecond, kTouchedNothing},
          {p, kSecond, kTouchedNothing}},
         true},
        {"the cue ball a little off its place is the same position",
         {{p, kFirst, kTouchedNothing},
          {PositionWithCueAt(0.03f), kSecond, kTouchedNothing},
          {PositionWithCueAt(-0.01f), kFirst, kTouchedNothing}},
         true},
        {"the cue ball a tenth of a ball away is another",
         {{p, kFirst, kTouchedNothing},
          {PositionWithCueAt(0.1f), kSecond, kTouchedNothing},
          {p, kFirst, kTouchedNothing}},
         false},
        {"a ball off the table is another",
         {{p, kFirst, kTouchedNothing},
          {PositionWithCueAt(0.0f, false), kSecond, kTouchedNothing},
          {p, kFirst, kTouchedNothing}},
         false},
    };
    for (const auto& c : cases) EXPECT_EQ(StalematedBy(c.shots), c.stalemate) << c.what;
}

// The contact is judged against the ball on stored in the position the shot was struck from. With
// any colour on, the yellow counts and the red does not; with the green on, index 3 counts but its
// neighbour 4 does not. Touching nothing is index 0, which is not a hit in either position tried.
TEST(Stalemate, AShotHitsABallOnWhenItsFirstContactIsOneFromWhereItWasStruck) {
    FacedPosition coloursOn = PositionWithCueAt(0.0f);
    coloursOn.ballOn = game::kAnyColourOn;
    FacedPosition greenOn = PositionWithCueAt(0.0f, false);
    greenOn.ballOn = kTouchedGreen;
    const struct {
        FacedPosition from;
        int firstTouched;
        bool hit;
    } cases[] = {
        {PositionWithCueAt(0.0f), kTouchedNothing, false},
        {PositionWithCueAt(0.0f), kTouchedRed, true},
        {PositionWithCueAt(0.0f), kTouchedYellow, false},
        {coloursOn, kTouchedYellow, true},
        {coloursOn, kTouchedRed, false},
        {greenOn, kTouchedGreen, true},
        {greenOn, kTouchedBrown, false},
        {greenOn, kTouchedNothing, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::HitABallOn(c.from, c.firstTouched), c.hit) << c.from.ballOn << " " << c.firstTouched;
}

}  // namespace
