/*
 * Puts the main scene together in one pass. The layers and the first-loading panel come first,
 * then the canvas tree under "A", then the objects that stand outside the canvas. Two kinds of
 * result are carried between steps: the house advert's panel goes on to the advertising object,
 * and the controller's fields are filled from the table masks and the picture makers.
 */
#include "content/main/MainScene.h"

#include <filesystem>

#include "content/main/MainSceneParts.h"
#include "content/table/TableLayers.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Engine.h"
#include "game/core/MainScript.h"
#include "game/online/HighScoresScript.h"

namespace content {
namespace {

std::filesystem::path DataFolder() {
    const auto& folder = engine::Engine::Require().dataFolder();
    // With no data folder set, the controller gets an empty path.
    if (folder) return *folder;
    return {};
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    // The controller builds its masks from the table's layer names before the table is in.
    DefineTableLayers();
    AddFirstLoading(scene);

    engine::GameObject& root = AddElement(AddCanvas(scene, "Canvas"), "A", Place::Fill());
    AddMainMenu(root);
    AddPanels(root);
    AddGameName(root);
    AddOverlays(root);
    AddPromoOverlay(root);
    game::HouseAdPanel& houseAd = AddHouseAd(root);
    AddFrameRateDisplay(root);

    AddAds(scene, houseAd);
    engine::GameObject& controller = scene.CreateObject(game::MainScript::MSN);
    controller.AddComponent<engine::AudioSource>();
    auto& main = controller.AddComponent<game::MainScript>(DataFolder());
    controller.AddComponent<game::HighScoresScript>().medalImagesArray = MedalImages();
    // Filled in after AddComponent returns, so the controller's constructor cannot read these
    // values.
    const TableLayerMasks masks = TableMasks();
    main.ballsLayerMask = masks.balls;
    main.ballLineLayerMask = masks.ballLine;
    main.tableSideLayerMask = masks.tableSide;
    main.boundingBoxLayerMask = masks.boundingBox;
    main.guiBallsTex = BallIconTints();
    main.avatarTexArray = AvatarPictures();
}

}  // namespace content
