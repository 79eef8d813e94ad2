// What the physics costs on a full snooker table: a step of the break, a step at rest, and one
// guide-sized sphere cast among the 22 balls. Allocations are counted, our own (operator new) and
// Bullet's (its aligned allocator), to show that a running break allocates nothing.
#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Engine.h"

namespace {

void* CountedBulletAlloc(std::size_t size) {
    bench::CountAllocation();
    return std::malloc(size);
}
void BulletFree(void* memory) { std::free(memory); }

}  // namespace

namespace {

using engine::Vec3;

constexpr float kHeight = 13.95f;
constexpr float kHalfWidth = 16.42f;   // cushion faces across the table
constexpr float kHalfLength = 33.35f;  // cushion faces along it
constexpr float kPocketGap = 1.9f;     // clear mouth left at each pocket
constexpr float kStep = 0.02f;
constexpr int kBreakSteps = 50;  // the first second of the break

Vec3 OnCloth(float x, float z) { return {x, kHeight, z}; }

// A full table: six cushions, two jaws and two volumes at each pocket, the bed, 21 racked balls and
// the cue ball. Layers and masks as the game sets them.
class Table {
public:
    Table() {
        engine_.scenes.Register("tavrin", [](engine::Scene&) {});
        engine_.scenes.LoadScene("tavrin");
        ballsLayer_ = engine::Layers::Define("ballsLayer");
        cueBallLayer_ = engine::Layers::Define("cueBall");
        cushionLayer_ = engine::Layers::Define("cushionLayer");
        BuildCushions();
        BuildPockets();
        Box("bed", {0.0f, kHeight - 1.0f, 0.0f}, {2 * kHalfWidth, 1.0f, 2 * kHalfLength}, 0.0f,
            {.material = {.restitution = 0.0f, .friction = 0.8f}, .ignoresHeightFrozenBodies = true});
        for (int i = 0; i < 22; ++i) balls_.push_back(&Ball(i));
        Rack();
    }

    // Everything back in its starting place and still.
    void Rack() {
        int index = 0;
        for (int row = 0; row < 5; ++row) {
            for (int i = 0; i <= row; ++i) {
                Place(*balls_[index++], OnCloth((i - row * 0.5f) * kSpacing, kApexZ + row * kRowDepth));
            }
        }
        const Vec3 spots[] = {OnCloth(-5.75f, -20.0f), OnCloth(5.75f, -20.0f), OnCloth(0.0f, -20.0f),
                              OnCloth(0.0f, 0.0f),     OnCloth(0.0f, 14.0f),   OnCloth(0.0f, 28.0f)};
        for (const Vec3& spot : spots) Place(*balls_[index++], spot);
        Place(cueBall(), OnCloth(0.0f, -24.0f));
    }

    // The cue ball three units short of the right side of the pack, arriving at 100.
    void StartBreak() {
        const Vec3 target = balls_[5]->transform().position();  // right end of the third row
        const Vec3 direction = glm::normalize(Vec3(-0.5f, 0.0f, 1.0f));
        Place(cueBall(), target - 4.0f * direction);
        Body(cueBall()).SetVelocity(100.0f * direction);
    }

    engine::GameObject& cueBall() { return *balls_.back(); }
    engine::LayerMask ballLineMask() const { return (1u << ballsLayer_) | (1u << cushionLayer_); }
    engine::Engine& engine() { return engine_; }

private:
    static constexpr float kSpacing = 1.01f;
    static constexpr float kRowDepth = 0.8747f;  // kSpacing × sin 60°
    static constexpr float kApexZ = 15.01f;

    static engine::RigidBody& Body(engine::GameObject& ball) {
        return *ball.GetComponent<engine::RigidBody>();
    }

    static void Place(engine::GameObject& ball, const Vec3& position) {
        ball.transform().SetPosition(position);
        Body(ball).SetVelocity(Vec3(0.0f));
        Body(ball).SetAngularVelocity(Vec3(0.0f));
    }

    engine::GameObject& Ball(int index) {
        const bool cue = index == 21;
        engine::GameObject& ball = engine_.scenes.CreateObject(cue ? "cueBall" : std::to_string(index + 1));
        ball.layer = cue ? cueBallLayer_ : ballsLayer_;
        ball.tag = cue ? "Untagged" : "ballTag";
        ball.AddComponent<engine::RigidBody>(engine::RigidBodySettings{
            .constraints = engine::kFreezePositionY | engine::kFreezeRotation,
            .collisionDetection = engine::CollisionDetectionMode::ContinuousDynamic});
        ball.AddComponent<engine::SphereCollider>(
            0.5f, engine::ColliderSettings{.material = {.restitution = 0.95f, .friction = 0.05f}});
        return ball;
    }

    engine::GameObject& Box(const char* name, const Vec3& centre, const Vec3& size, float yaw,
                            const engine::ColliderSettings& settings) {
        engine::GameObject& box = engine_.scenes.CreateObject(name);
        box.transform().SetPosition(centre);
        box.transform().SetEulerAngles({0.0f, yaw, 0.0f});
        box.AddComponent<engine::BoxCollider>(size, settings);
        return box;
    }

    void Cushion(const Vec3& centre, const Vec3& size) {
        engine::GameObject& cushion =
            Box("cushion", centre, size, 0.0f, {.material = {.restitution = 0.8f, .friction = 0.1f}});
        cushion.tag = "colSideTag";
        cushion.layer = cushionLayer_;
    }

    void BuildCushions() {
        const float sideLength = kHalfLength - 1.5f * kPocketGap;
        for (const float x : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                Cushion({x * (kHalfWidth + 0.5f), kHeight, z * (kPocketGap * 0.5f + sideLength * 0.5f)},
                        {1.0f, 1.0f, sideLength});
            }
        }
        for (const float z : {-1.0f, 1.0f}) {
            Cushion({0.0f, kHeight, z * (kHalfLength + 0.5f)}, {2 * kHalfWidth - 2 * kPocketGap, 1.0f, 1.0f});
        }
    }

    void BuildPockets() {
        const Vec3 mouths[] = {{-kHalfWidth, 0, -kHalfLength}, {kHalfWidth, 0, -kHalfLength},
                               {-kHalfWidth, 0, 0.0f},         {kHalfWidth, 0, 0.0f},
                               {-kHalfWidth, 0, kHalfLength},  {kHalfWidth, 0, kHalfLength}};
        int number = 0;
        for (const Vec3& mouth : mouths) {
            const Vec3 centre = OnCloth(mouth.x, mouth.z);
            for (const float side : {-1.0f, 1.0f}) {
                engine::GameObject& jaw =
                    Box("jaw", centre + Vec3(side * 1.2f, 0.0f, side * 1.2f), {0.3f, 1.0f, 1.2f}, 45.0f,
                        {.material = {.restitution = 0.7f, .friction = 0.1f}});
                jaw.tag = "colSideEndTag";
                jaw.layer = cushionLayer_;
            }
            engine::GameObject& pull = engine_.scenes.CreateObject("Capsule" + std::to_string(++number));
            pull.transform().SetPosition(centre);
            pull.AddComponent<engine::CapsuleCollider>(0.9f, 3.0f, engine::ShapeAxis::Y,
                                                       engine::ColliderSettings{.isTrigger = true});
            Box("holesTrigger", centre - Vec3(0.0f, 2.0f, 0.0f), Vec3(1.5f), 0.0f, {.isTrigger = true});
        }
    }

    engine::Engine engine_;
    std::vector<engine::GameObject*> balls_;
    int ballsLayer_ = 0;
    int cueBallLayer_ = 0;
    int cushionLayer_ = 0;
};

// Heap allocations per run, counted only around the runs themselves.
class AllocationCount {
public:
    void Start() { before_ = bench::AllocationCount(); }
    void Stop() { counted_ += bench::AllocationCount() - before_; }
    void Report(benchmark::State& state, std::int64_t runs, const char* name) const {
        state.counters[name] = static_cast<double>(counted_) / static_cast<double>(runs);
    }

private:
    std::int64_t before_ = 0;
    std::int64_t counted_ = 0;
};

void RunBreak(Table& table) {
    table.StartBreak();
    for (int i = 0; i < kBreakSteps; ++i) table.engine().physics.Step(kStep);
    table.Rack();
}

void BM_PhysicsBreakStep(benchmark::State& state) {
    Table table;
    RunBreak(table);  // once through, so pools and buffers have grown to a break's size
    table.StartBreak();
    AllocationCount count;
    int step = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        count.Start();
        table.engine().physics.Step(kStep);
        count.Stop();
        ++steps;
        if (++step == kBreakSteps) {
            state.PauseTiming();
            table.Rack();
            table.StartBreak();
            step = 0;
            state.ResumeTiming();
        }
    }
    count.Report(state, steps, "allocs_per_step");
}
BENCHMARK(BM_PhysicsBreakStep);

void BM_PhysicsRestStep(benchmark::State& state) {
    Table table;
    table.engine().physics.Step(kStep);
    AllocationCount count;
    std::int64_t steps = 0;
    for (auto _ : state) {
        count.Start();
        table.engine().physics.Step(kStep);
        count.Stop();
        ++steps;
    }
    count.Report(state, steps, "allocs_per_step");
}
BENCHMARK(BM_PhysicsRestStep);

// The same table at rest, but with one ball turning in place: the world cannot skip its step, so
// this is what Bullet's substeps cost over a still table.
void BM_PhysicsRestStepStepped(benchmark::State& state) {
    Table table;
    table.cueBall().GetComponent<engine::RigidBody>()->SetConstraints(engine::kFreezePositionY);
    table.cueBall().GetComponent<engine::RigidBody>()->SetAngularVelocity({0.0f, 1.0f, 0.0f});
    table.engine().physics.Step(kStep);
    for (auto _ : state) table.engine().physics.Step(kStep);
}
BENCHMARK(BM_PhysicsRestStepStepped);

// The guide's cast: from the cue ball in the D, up the table into the pack, on balls and cushions.
void BM_SphereCast(benchmark::State& state) {
    Table table;
    table.engine().physics.Step(kStep);
    const Vec3 origin = table.cueBall().transform().position();
    const Vec3 direction = glm::normalize(Vec3(0.15f, 0.0f, 1.0f));
    const engine::LayerMask mask = table.ballLineMask();
    AllocationCount count;
    std::int64_t casts = 0;
    for (auto _ : state) {
        count.Start();
        auto hit = engine::SphereCast(origin, 0.5f, direction, 100.0f, mask);
        count.Stop();
        benchmark::DoNotOptimize(hit);
        ++casts;
    }
    count.Report(state, casts, "allocs_per_cast");
}
BENCHMARK(BM_SphereCast);

struct CountBulletAllocations {
    CountBulletAllocations() { btAlignedAllocSetCustom(CountedBulletAlloc, BulletFree); }
} countBulletAllocations;

}  // namespace
