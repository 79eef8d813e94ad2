// The spin control: the point the player drags across the picture of the cue ball, which sets the
// side and vertical spin and the cue tip's offset for the next strike.
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/control/AimRules.h"
#include "game/control/ControlPaths.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/ui/UIAnimatorSpinControl.h"

namespace game {

namespace paths = control_paths;

// Looks up the scene objects once; the other methods here use these pointers unchecked, so this
// must run before any of them.
void MainScript::SpinControlInit() {
    placeCueBtnObj = &engine::Find(paths::kPlaceCueBtn);
    spinBtnObj = &engine::Find(paths::kSpinBtn);
    spinThumbInsideBtnRectTrans =
        &ComponentAt<engine::RectTransform>(paths::kSpinThumbInsideBtn, "rect transform");
    spinSetThumbRectTrans = &ComponentAt<engine::RectTransform>(paths::kSpinSetThumb, "rect transform");
    spinControlGroupAnimScript =
        &ComponentAt<UIAnimatorSpinControl>(paths::kSpinControlGroup, "spin control animator");
    // Both buttons share one toggle, so the OK button closes the control only because the control
    // is open when it is pressed.
    for (const char* button : {paths::kSpinBtn, paths::kSpinControlOkBtn})
        ComponentAt<engine::Button>(button, "button").onClick.AddListener(this, [this] { OnClickSpinBtn(); });
    placeCueBtnObj->SetActive(false);
    spinBtnObj->SetActive(false);
}

void MainScript::OnClickSpinBtn() {
    spinSetOn = !spinSetOn;
    if (spinSetOn) {
        spinControlGroupAnimScript->Show();
        placeCueBtnObj->SetActive(false);
        ShowPowerMeter(false);
        return;
    }
    spinControlGroupAnimScript->Hide();
    // The button returns only while the cue ball may still be moved; HitTheBall clears this flag,
    // so closing the control after a strike leaves the button hidden.
    if (canRePlaceCueBall) placeCueBtnObj->SetActive(true);
    ShowPowerMeter(true);
}

// The thumb's own anchored position is the only state kept between calls: each call reads it,
// moves it by the input and writes it back through ApplySpinPoint.
void MainScript::SpinSetUpdate() {
    if (!spinSetOn) return;
    ApplySpinPoint(MoveSpinPoint(spinSetThumbRectTrans->anchoredPosition, inputValues, SSV_MD));
}

// Everything comes from one SpinFromPoint result, so both thumbs, the cue offset and the spin
// values cannot disagree.
void MainScript::ApplySpinPoint(const engine::Vec2& point) {
    const SpinSetting setting = SpinFromPoint(point, SSV_MD);
    spinSetThumbRectTrans->anchoredPosition = setting.thumb;
    spinThumbInsideBtnRectTrans->anchoredPosition = setting.buttonThumb;
    spinCuePos = setting.cuePos;
    spinValues = setting.values;
}

// Closes the control but keeps the chosen spin, which ResetSpinSetUI recentres; unlike the toggle,
// it leaves the power meter and the place-cue button as they are.
void MainScript::SpinReset() {
    spinSetOn = false;
    spinControlGroupAnimScript->Hide();
}

void MainScript::ResetSpinSetUI() {
    ApplySpinPoint(engine::Vec2(0.0f));
    spinApply = false;
    cueShadowTransform->localPosition.x = 0.0f;
}

}  // namespace game
