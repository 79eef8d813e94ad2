#pragma once
// The platform's prompt for permission to track the player across apps. The desktop has none.
namespace game {

struct ATTScript {
    static void RequestATT() {}
};

}  // namespace game
