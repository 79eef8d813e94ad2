#include "bench/TableScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/platform/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/procedural/ClothTexture.h"
#include "engine/render/procedural/ShadowBlob.h"
#include "engine/render/procedural/Shapes.h"
#include "engine/render/procedural/SkyCubeMap.h"
#include "engine/render/procedural/TableShapes.h"
#include "engine/render/procedural/WoodTexture.h"
#include "engine/scene/GameObject.h"

namespace bench {
namespace {

using engine::Material;
using engine::Mesh;
using engine::Vec3;
using engine::Vec4;

constexpr float kBallY = 13.95f;
constexpr float kBedY = 13.45f;

std::shared_ptr<Mesh> MeshOf(engine::MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

engine::GameObject& Place(engine::SceneManager& scenes, const char* name, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material, const Vec3& position) {
    engine::GameObject& object = scenes.CreateObject(name);
    object.transform().localPosition = position;
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

std::shared_ptr<Material> BallMaterial(const Vec4& colour, std::shared_ptr<engine::Texture> sky) {
    auto material = std::make_shared<Material>(engine::ShaderKind::Lit, "ball");
    material->SetColor(colour);
    material->SetColor("_SpecColor", {1.0f, 1.0f, 1.0f, 1.0f});
    material->SetFloat("_Shininess", 180.0f);
    material->SetTexture("_Cube", std::move(sky));
    material->SetColor("_ReflColor", {0.55f, 0.55f, 0.55f, 1.0f});
    material->SetFloat("_Fresnel", 0.75f);
    return material;
}

// Snooker's spots and a racked triangle of reds, in scene units (ball diameter 1).
std::vector<std::pair<Vec3, Vec4>> BallLayout() {
    const Vec4 red{0.72f, 0.03f, 0.03f, 1.0f};
    std::vector<std::pair<Vec3, Vec4>> balls = {
        {{3.0f, kBallY, -24.0f}, {0.96f, 0.95f, 0.90f, 1.0f}},    // cue ball
        {{5.56f, kBallY, -19.3f}, {0.96f, 0.78f, 0.08f, 1.0f}},   // yellow
        {{-5.56f, kBallY, -19.3f}, {0.04f, 0.42f, 0.16f, 1.0f}},  // green
        {{0.0f, kBallY, -19.3f}, {0.40f, 0.20f, 0.07f, 1.0f}},    // brown
        {{0.0f, kBallY, 0.0f}, {0.06f, 0.20f, 0.78f, 1.0f}},      // blue
        {{0.0f, kBallY, 16.7f}, {0.96f, 0.52f, 0.62f, 1.0f}},     // pink
        {{0.0f, kBallY, 27.2f}, {0.03f, 0.03f, 0.03f, 1.0f}},     // black
    };
    const float rowStep = std::sqrt(3.0f) * 0.5f + 0.01f;
    for (int row = 0; row < 5; ++row) {
        for (int i = 0; i <= row; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(row) * 0.5f) * 1.01f;
            balls.push_back({{x, kBallY, 17.75f + static_cast<float>(row) * rowStep}, red});
        }
    }
    return balls;
}

void AddTableBody(engine::SceneManager& scenes, const engine::TableShapes& shapes,
                  std::shared_ptr<engine::Texture> sky) {
    auto cushionMaterial = std::make_shared<Material>(engine::ShaderKind::Lit, "cushion");
    cushionMaterial->SetMainTexture(std::make_shared<engine::Texture2D>(
        engine::MakeClothTexture({.size = 256, .colour = {0.04f, 0.36f, 0.11f}, .fibre = 0.08f, .seed = 2})));
    cushionMaterial->SetTextureScale("_MainTex", {0.25f, 0.25f});
    cushionMaterial->SetColor("_SpecColor", {0.08f, 0.08f, 0.08f, 1.0f});
    cushionMaterial->SetFloat("_Shininess", 6.0f);
    auto pocketMaterial = std::make_shared<Material>(engine::ShaderKind::Lit, "pocket");
    pocketMaterial->SetColor({0.02f, 0.02f, 0.02f, 1.0f});
    pocketMaterial->SetColor("_SpecColor", {0.0f, 0.0f, 0.0f, 1.0f});

    for (const auto& cushion : shapes.cushions)
        Place(scenes, "cushion", MeshOf(cushion), cushionMaterial, {});
    for (const auto& jaw : shapes.jaws) Place(scenes, "jaw", MeshOf(jaw), cushionMaterial, {});
    for (const auto& cup : shapes.pocketCups) Place(scenes, "cup", MeshOf(cup), pocketMaterial, {});

    auto wood = std::make_shared<Material>(engine::ShaderKind::Lit, "wood");
    wood->SetMainTexture(std::make_shared<engine::Texture2D>(engine::MakeWoodTexture({})));
    // The rails measure u along their length and v across, in scene units.
    wood->SetTextureScale("_MainTex", {1.0f / 12.0f, 1.0f / 3.0f});
    wood->SetTexture("_Cube", std::move(sky));
    wood->SetColor("_ReflColor", {70.0f / 255, 66.0f / 255, 61.0f / 255, 1.0f});
    wood->SetColor("_SpecColor", {0.5f, 0.5f, 0.5f, 1.0f});
    wood->SetFloat("_Shininess", 60.0f);
    for (const auto& rail : shapes.rails) Place(scenes, "rail", MeshOf(rail), wood, {});
}

support::MirrorReflection& AddCloth(engine::SceneManager& scenes, const engine::MeshData& bedMesh) {
    auto cloth = std::make_shared<Material>(engine::ShaderKind::Lit, "cloth");
    cloth->SetMainTexture(std::make_shared<engine::Texture2D>(engine::MakeClothTexture({})));
    cloth->SetColor("_SpecColor", {0.06f, 0.06f, 0.06f, 1.0f});
    cloth->SetFloat("_Shininess", 4.0f);
    cloth->SetFloat("_ReflStrength", 0.035f);
    // The mirror is the plane through its object's position, so the bed stands at its own height.
    engine::MeshData local = bedMesh;
    for (engine::Vertex& vertex : local.vertices) vertex.position.y -= kBedY;
    engine::GameObject& bed = Place(scenes, "tableTop", MeshOf(std::move(local)), cloth, {0.0f, kBedY, 0.0f});

    engine::GameObject& mirrorObject = scenes.CreateObject("CameraReflection");
    auto& mirrorCamera = mirrorObject.AddComponent<engine::Camera>();
    mirrorCamera.SetEnabled(false);
    mirrorCamera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    auto& mirrorBlur = mirrorObject.AddComponent<engine::BlurEffect>();
    mirrorBlur.downsample = 0;
    mirrorBlur.blurSize = 1.0f;
    mirrorBlur.iterations = 1;
    auto& mirror = bed.AddComponent<support::MirrorReflection>();
    mirror.reflectionCamera = &mirrorCamera;
    return mirror;
}

// Where a ball's shadow falls on the cloth: its centre moved along the light to the bed.
Vec3 ShadowOffset(const Vec3& lightDirection) {
    const float drop = kBallY - kBedY;
    return Vec3(lightDirection.x, 0.0f, lightDirection.z) * (drop / std::max(-lightDirection.y, 0.2f));
}

void AddBalls(engine::SceneManager& scenes, std::shared_ptr<engine::Texture> sky,
              const Vec3& lightDirection) {
    const auto sphere = MeshOf(engine::MakeSphere({.radius = 0.5f, .segments = 32, .rings = 16}));
    const auto blobQuad = MeshOf(engine::MakeQuad({.size = {1.5f, 1.5f}}));
    auto blob = std::make_shared<Material>(engine::ShaderKind::ShadowBlob, "shadow");
    blob->SetMainTexture(std::make_shared<engine::Texture2D>(engine::MakeShadowBlob({})));
    blob->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    for (const auto& [position, colour] : BallLayout()) {
        Place(scenes, "ball", sphere, BallMaterial(colour, sky), position);
        const Vec3 offset = ShadowOffset(lightDirection);
        Place(scenes, "shadow", blobQuad, blob,
              {position.x + offset.x, kBedY + 0.01f, position.z + offset.z});
    }
}

void AddGuide(engine::SceneManager& scenes) {
    auto& line = scenes.CreateObject("guideMainLine").AddComponent<engine::LineRenderer>();
    line.positions = {{3.0f, kBedY + 0.02f, -24.0f}, {0.6f, kBedY + 0.02f, 16.9f}};
    line.startWidth = line.endWidth = 0.12f;
    line.startColor = line.endColor = {1.0f, 1.0f, 1.0f, 120.0f / 255.0f};
}

}  // namespace

TableScene BuildTableScene(engine::SceneManager& scenes) {
    engine::RenderSettings& settings = engine::Engine::Require().render.settings;
    settings.ambientSkyColor = {0.60f, 0.64f, 0.72f, 1.0f};
    settings.ambientGroundColor = {0.22f, 0.20f, 0.17f, 1.0f};
    settings.ambientIntensity = 0.55f;

    engine::GameObject& sun = scenes.CreateObject("Light");
    sun.transform().SetEulerAngles({78.0f, -25.0f, 0.0f});
    auto& light = sun.AddComponent<engine::Light>();
    light.intensity = 0.9f;

    auto sky = std::make_shared<engine::Cubemap>(engine::MakeSkyCubeMap({}));
    const engine::TableShapes shapes = engine::MakeTableShapes();
    AddTableBody(scenes, shapes, sky);
    support::MirrorReflection& mirror = AddCloth(scenes, shapes.bed);
    AddBalls(scenes, sky, light.direction());
    AddGuide(scenes);

    engine::GameObject& cameraObject = scenes.CreateObject("Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0.0f, 36.0f, -62.0f};
    cameraObject.transform().LookAt({0.0f, kBallY, -4.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 45.0f;
    camera.backgroundColor = {0.05f, 0.06f, 0.07f, 1.0f};
    auto& blur = cameraObject.AddComponent<engine::BlurEffect>();
    blur.SetEnabled(false);
    return {&camera, &blur, &mirror};
}

}  // namespace bench
