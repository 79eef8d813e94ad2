#pragma once
// How a surface bounces and grips. Where two surfaces meet, each value is the lower of the two: a
// pair bounces no more than its deader side, so a ball on a cushion takes the cushion's bounce and two
// balls take their own.
namespace engine {

struct PhysicsMaterial {
    // Share of the approach speed along the normal that comes back, 0 (dead) to 1 (no loss). Contacts
    // closing slower than 0.2 units/s do not bounce.
    float restitution = 0.0f;
    // Coulomb friction coefficient.
    float friction = 0.5f;
};

}  // namespace engine
