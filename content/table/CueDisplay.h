#pragma once
// The cue choice's display and the guide's pictures, which the menus show from the table scene.
// The measures the cue panel and the cue display share: the panel's rows, one cue each, and the
// picture the display's camera draws for them, at twice the canvas's units so it stays sharp on
// tall screens.
#include "engine/math/PixelSize.h"
#include "engine/math/Vector.h"
#include "engine/scene/Scene.h"

namespace content {

struct TableKit;

inline constexpr float kCueRowHeight = 56.0f;
inline constexpr float kCueRowPitch = 64.0f;
inline constexpr int kCueRows = 6;
inline constexpr engine::Vec2 kCuePictureSize{660.0f,
                                              kCueRowPitch* kCueRows - (kCueRowPitch - kCueRowHeight)};
inline constexpr engine::PixelSize kCuePicturePixels{static_cast<int>(kCuePictureSize.x * 2),
                                                     static_cast<int>(kCuePictureSize.y * 2)};
// World units per canvas unit in the picture.
inline constexpr float kCueWorldPerUnit = 0.0456f;

// "CueSelectParent": the six cues and their camera.
void AddCueDisplay(engine::Scene& scene, const TableKit& kit);
// The settings' pictures of what each guide type draws, on "ResourcesObj".
void AddGuidePictures(engine::Scene& scene);

}  // namespace content
