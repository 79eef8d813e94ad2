// The event stream: one JSON object a line for each frame start, shot, pot, settlement and frame
// end, and one at exit, flushed as written, so that players, bots and tests read every outcome.
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/rules/BallNames.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The flush after each line lets a reader act on an event while the game is still running. Without
// a stream nothing is written.
void Write(const Json& event) {
    if (MainScript::jsonEvents) *MainScript::jsonEvents << event.dump() << '\n' << std::flush;
}

int PlayerNumber(TURN player) { return static_cast<int>(player) + 1; }

// Thousandths are finer than anything on the table.
double Rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

Json Xz(const engine::Vec3& p) { return Json::array({Rounded(p.x), Rounded(p.z)}); }

// Starts from an explicit array so that an empty list is written as [] and not as null. With
// byValue the entries are ball values, and adding 14 gives a ball number of that value: 2 becomes
// 16, yellow.
Json Names(const std::vector<int>& values, bool byValue) {
    Json names = Json::array();
    for (const int v : values) names.push_back(BallName(byValue ? v + 14 : v));
    return names;
}

}  // namespace

void MainScript::EmitFrameStart() {
    // Set before the stream check, as the frame number that later events carry comes from here;
    // racksPlayed at 0 gives frame 1.
    eventFrame = racksPlayed + 1;
    if (!jsonEvents) return;
    const auto& names = SaveSystem::saveData.playerNames;
    // An initializer list made up of name-value pairs becomes a JSON object, while the two plain
    // strings under players become an array.
    Write({{"event", "frame-start"},
           {"frame", eventFrame},
           {"reds", snookerRedCountVal},
           {"play", kPlayTypeNames[static_cast<std::size_t>(modeType)]},
           {"players", {names[0], names[1]}},
           {"breaker", PlayerNumber(currentTurn)}});
}

void MainScript::EmitShot(float s) {
    // This bookkeeping runs with or without a stream. Clearing both lists here makes the
    // settlement report only what was potted and put back since this strike.
    eventShotCount += 1;
    eventShotInPlay = true;
    eventStriker = currentTurn;
    eventPotted.clear();
    eventReSpotted.clear();
    // Reading the flag also clears it, so a later shot counts as played from hand only if the flag
    // has been set again.
    const bool fromHand = std::exchange(eventFromHand, false);
    if (!jsonEvents) return;
    // The yaw below is measured from +z toward +x: an aim along +x gives 90 degrees, one along +z
    // gives 0.
    const engine::Vec3 aim = cueParentObjTransform->forward();
    Write({{"event", "shot"},
           {"frame", eventFrame},
           {"shot", eventShotCount},
           {"player", PlayerNumber(currentTurn)},
           {"yaw", Rounded(glm::degrees(std::atan2(aim.x, aim.z)))},
           {"power", Rounded(s)},
           {"spin", {Rounded(spinValues.x), Rounded(spinValues.y)}},
           {"ballInHand", fromHand},
           {"cue", Xz(cueBallPosOnHit)}});
}

void MainScript::EmitPot(int bN) {
    eventPotted.push_back(bN);
    if (!jsonEvents) return;
    // The pocket is worked out from the ball's position, so the ball must still lie where it
    // dropped when this is called. The strict comparison leaves a tie with the lower index.
    const engine::Vec3 at = balls[RosterIndexOf(bN)].trans->position();
    int pocket = 0;
    for (int i = 1; i < T_HOLES_COUNT; ++i) {
        if (glm::distance(at, holesTriggerPos[i]) < glm::distance(at, holesTriggerPos[pocket])) pocket = i;
    }
    Json event{{"event", "pot"}, {"shot", eventShotCount}, {"ball", BallName(bN)}};
    // All reds share one name, so they need the number to be told apart; a colour's name is
    // enough.
    if (IsRedNumber(bN)) event["number"] = bN;
    event["pocket"] = pocket;
    Write(event);
}

void MainScript::EmitSettled() {
    // The exchange stands first so that the flag is cleared even without a stream. A second call
    // before the next strike finds it false and writes nothing.
    if (!std::exchange(eventShotInPlay, false) || !jsonEvents) return;
    Json onTable = Json::object();
    if (currentCueBallTrans->gameObject().activeSelf()) onTable["cue"] = Xz(currentCueBallTrans->position());
    Json reds = Json::array();
    for (int number = 1; number <= T_SB_COUNT; ++number) {
        const Ball& ball = balls[RosterIndexOf(number)];
        if (!ball.gObj->activeSelf()) continue;
        if (IsRedNumber(number)) {
            reds.push_back(Xz(ball.trans->position()));
        } else {
            onTable[std::string(BallName(number))] = Xz(ball.trans->position());
        }
    }
    onTable["reds"] = reds;
    // The first touch is kept as a value; 1 is a red, whose name any red's number gives.
    const Json firstTouched =
        snookerFirstTouchedBallNum == 0 ? Json() : Json(BallName(snookerFirstTouchedBallNum + 14));
    // The player is the striker saved by EmitShot, since currentTurn, written as next, may have
    // passed to the opponent by now. On a foul the points are written as 0, whatever
    // snookerPointsCurShot holds.
    Write({{"event", "settled"},
           {"shot", eventShotCount},
           {"player", PlayerNumber(eventStriker)},
           {"firstTouched", firstTouched},
           {"potted", Names(eventPotted, false)},
           {"foul", foulInThisTurn},
           {"penalty", snookerSettledPenalty},
           {"points", foulInThisTurn ? 0 : snookerPointsCurShot},
           {"scores", snookerScoresVal},
           {"break", snkrCurrentBreak},
           {"next", PlayerNumber(currentTurn)},
           {"ballOn", BallOnName(snookerTargetBall)},
           {"ballInHand", bBallInHand},
           {"respotted", Names(eventReSpotted, true)},
           {"balls", onTable}});
}

void MainScript::EmitFrameEnd(const char* reason) const {
    // No early return is needed here: the event changes no state, and Write drops it when there is
    // no stream.
    Write({{"event", "frame-end"},
           {"frame", eventFrame},
           {"winner", PlayerNumber(gameWinner)},
           {"scores", snookerScoresVal},
           {"frames", playersRackWonArray},
           {"reason", reason}});
}

void MainScript::EmitExit(double wallSeconds) const {
    Write({{"event", "exit"},
           {"frames", playersRackWonArray},
           {"shots", eventShotCount},
           {"gameSeconds", Rounded(engine::GetTime().time)},
           {"wallSeconds", Rounded(wallSeconds)}});
}

}  // namespace game
