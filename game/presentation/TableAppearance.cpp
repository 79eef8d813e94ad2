// The table's cloth, print and frame, as the save record chooses them. Every change goes to the
// shared materials, so each surface wearing one (the cushions wear the cloth, the legs the wood)
// follows.
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/persistence/SaveSystem.h"
#include "game/presentation/ResourcesTavrin.h"
#include "game/ui/UiPaths.h"

namespace game {
namespace {

// Reflection tints by selectedBorder: the dark wood mirrors its room more brightly than the light.
constexpr engine::Vec4 kFrameReflColor[] = {{70.0f / 255, 66.0f / 255, 61.0f / 255, 1.0f},
                                            {26.0f / 255, 24.0f / 255, 19.0f / 255, 1.0f}};
constexpr engine::Vec4 kLegsReflColor[] = {{40.0f / 255, 30.0f / 255, 25.0f / 255, 1.0f},
                                           {11.0f / 255, 11.0f / 255, 11.0f / 255, 1.0f}};
constexpr const char* kBorderNames[] = {"DARK", "LIGHT"};

// Steps through 0 to count - 1 and wraps: with a count of 6, 5 goes to 0. A value already past the
// end also returns to 0.
int Next(int value, int count) { return value + 1 >= count ? 0 : value + 1; }

// Each label sits under its button, so its path is the button's path with a common suffix.
engine::Text& ValueTextOf(const char* button) {
    return ComponentAt<engine::Text>(std::string(button) + ui_paths::kCustomizeValueText, "text");
}

}  // namespace

// The labels and renderers are looked up before the three Change calls, which write to them and
// apply the saved look at start-up. Those calls also read resourcesComp, so it must be set before
// this runs.
void MainScript::CustomizeInit() {
    // The back button leaves through the panel system's back action, which saves.
    OnClickAt(ui_paths::kCustomizeBorderBtn, this, [this] { OnClickBorderSelection(); });
    OnClickAt(ui_paths::kCustomizeTableBtn, this, [this] { OnClickTableSelection(); });
    OnClickAt(ui_paths::kCustomizePatternBtn, this, [this] { OnClickPatternSelection(); });
    customizeBorderText = &ValueTextOf(ui_paths::kCustomizeBorderBtn);
    customizeTableText = &ValueTextOf(ui_paths::kCustomizeTableBtn);
    customizePatternText = &ValueTextOf(ui_paths::kCustomizePatternBtn);
    tableTopBoardRenderer = &ComponentAt<engine::MeshRenderer>("LevelParent/Table/tableTop", "mesh renderer");
    tableBorder1Rend = &ComponentAt<engine::MeshRenderer>("LevelParent/Table/tableP1", "mesh renderer");
    tableBorder2Rend = &ComponentAt<engine::MeshRenderer>("LevelParent/Table/tableP2", "mesh renderer");
    tableLegShadow = &engine::Find("LevelParent/Table/tableLegShadow");
    ChangeTableTexture();
    ChangeTablePattern();
    ChangeTableBorder();
}

// The screen is switched along with the camera because LerpMatrixFromTo advances during a pause
// only while curScreen is Customize. When paused, the blur is faded out as well, so that the table
// is seen sharply while its look is chosen.
void MainScript::GoToCustomize() {
    SwitchScreen(Parda::Customize);
    CameraSwitchMode(CAMERA_MODE::CUSTOMIZE);
    if (bGamePaused) BlurGameView(false);
}

// The three click handlers work alike: step the choice in the save record, then apply it. They
// change the record in memory only and write nothing to storage.
void MainScript::OnClickTableSelection() {
    SaveSystem::saveData.selectedTable = Next(SaveSystem::saveData.selectedTable, TOTAL_TABLE_COLORS);
    ChangeTableTexture();
}

void MainScript::OnClickPatternSelection() {
    SaveSystem::saveData.selectedPattern = Next(SaveSystem::saveData.selectedPattern, TOTAL_PATTERNS);
    ChangeTablePattern();
}

void MainScript::OnClickBorderSelection() {
    // The count of 2 matches the two-entry border arrays and name list, and ChangeTableBorder
    // accepts only 0 and 1.
    SaveSystem::saveData.selectedBorder = Next(SaveSystem::saveData.selectedBorder, 2);
    ChangeTableBorder();
}

void MainScript::ChangeTableTexture() {
    const int selected = SaveSystem::saveData.selectedTable;
    // A record edited by hand may hold anything: the look stays as it is.
    if (selected < 0 || selected >= TOTAL_TABLE_COLORS) return;
    // The range test above also makes the cast to an unsigned index valid, since a negative value
    // would turn into a huge one.
    customizeTableText->text = std::string(tableNames[static_cast<std::size_t>(selected)]);
    tableTopBoardRenderer->sharedMaterial->SetMainTexture(
        resourcesComp->tableTextures[static_cast<std::size_t>(selected)]);
}

void MainScript::ChangeTablePattern() {
    const int selected = SaveSystem::saveData.selectedPattern;
    if (selected < 0 || selected >= TOTAL_PATTERNS) return;
    // The print goes into a second texture slot of the cloth's material, so colour and pattern can
    // change independently of each other.
    tableTopBoardRenderer->sharedMaterial->SetTexture(
        "_Detail2", resourcesComp->tablePatterns[static_cast<std::size_t>(selected)]);
    // Choice 3 reads "3 of 5". The 5 is written out, so it has to be kept in step with
    // TOTAL_PATTERNS by hand.
    customizePatternText->text =
        selected == 0 ? std::string("NONE") : std::to_string(selected) + " of " + "5";
}

// Frame and legs share one wood texture but have their own room picture and reflection tint, all
// picked by the same index so that they match. A value other than 0 or 1 leaves label, materials
// and shadow untouched.
void MainScript::ChangeTableBorder() {
    const int selected = SaveSystem::saveData.selectedBorder;
    if (selected != 0 && selected != 1) return;
    const auto look = static_cast<std::size_t>(selected);
    customizeBorderText->text = kBorderNames[look];
    engine::Material& frame = *tableBorder1Rend->sharedMaterial;
    engine::Material& legs = *tableBorder2Rend->sharedMaterial;
    frame.SetMainTexture(resourcesComp->borderTextures[look]);
    legs.SetMainTexture(resourcesComp->borderTextures[look]);
    frame.SetTexture("_Cube", resourcesComp->borderCubemaps[look]);
    frame.SetColor("_ReflColor", kFrameReflColor[look]);
    legs.SetTexture("_Cube", resourcesComp->legsCubemaps[look]);
    legs.SetColor("_ReflColor", kLegsReflColor[look]);
    // The leg shadow is shown with the dark wood only.
    tableLegShadow->SetActive(selected == 0);
}

}  // namespace game
