#pragma once
// The promotion popup of the maker's other games, shown over the menu at the end of start-up when its
// picture came in time.
namespace game {

class NewGamePromo {
public:
    // The popup is on screen: the camera and the menus' animations hold still behind it.
    static inline bool a = false;
};

}  // namespace game
