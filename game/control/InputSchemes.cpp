// Input schemes and power meters. No scheme is wired to the controls yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::SwitchControls() {}

void MainScript::ShowPowerMeter(bool val) {
    // The meters' slide and the help hand come with the meters themselves.
    if (val) camCanRotate = true;
    powerMeterActive = val;
}

}  // namespace game
