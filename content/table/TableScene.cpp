/*
 * Assembles the table scene by running the part builders in turn over one scene, most of them
 * sharing one TableKit of shapes, materials and light direction.
 */
#include "content/table/TableScene.h"

#include "content/table/CueDisplay.h"
#include "content/table/TableDimensions.h"
#include "content/table/TableLayers.h"
#include "content/table/TableParts.h"

namespace content {

void BuildTableScene(engine::Scene& scene) {
    DefineTableLayers();
    TableKit kit{content::MakeTableShapes(SnookerTableShape()), MakeTableMaterials(), {}};
    // Filled in before the kit goes to any part, so that none sees the empty direction it starts
    // with.
    kit.lightDirection = AddLighting(scene);
    AddCameras(scene);

    engine::GameObject& table = scene.CreateObject("LevelParent").AddChild("Table");
    AddBed(table, kit);
    AddMarkings(table, kit);
    AddFrame(table, kit);
    AddCushions(table, kit);
    AddPockets(table, kit);
    AddBoundingBox(table);
    AddPocketAimPoints(scene, kit);

    AddBalls(scene, kit);
    AddRackMarkers(scene);
    AddTableAudio(scene);
    AddCue(scene, kit);
    AddCueDisplay(scene, kit);
    AddGuidePictures(scene);
    AddAimGuide(scene);
    // Needs AddTableAudio to have run, since it looks up ResourcesObj and fills in its component.
    AddTableLooks(scene, kit);
    AddClothReflection(table);
    AddBallInHandIndicator(scene);
}

}  // namespace content
