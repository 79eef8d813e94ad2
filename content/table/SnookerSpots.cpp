/*
 * Works out where each numbered ball stands at the start of a frame. MarkerPosition checks the
 * number, then takes a colour's place from a fixed spot and a red's from its row and place in
 * RedRackRows. Every position is a ball's centre, at the height kBallCentreY.
 */
#include "content/table/SnookerSpots.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace content {
namespace {

constexpr float kRackPitch = 2.0f * kBallRadius + kRackGap;

engine::Vec3 OnCloth(float x, float z) { return {x, kBallCentreY, z}; }

engine::Vec3 ColourSpot(int ballNumber) {
    switch (ballNumber) {
        case kYellow:
            return OnCloth(kDRadius, kBaulkLineZ);
        case kGreen:
            return OnCloth(-kDRadius, kBaulkLineZ);
        case kBrown:
            return OnCloth(0.0f, kBaulkLineZ);
        case kBlue:
            return OnCloth(0.0f, 0.0f);
        case kPink:
            return OnCloth(0.0f, kPinkSpotZ);
        // Only the black gets here, since MarkerPosition lets through nothing above 21.
        default:
            return OnCloth(0.0f, kBlackSpotZ);
    }
}

engine::Vec3 RedSpot(int ballNumber) {
    const float apexZ = kPinkSpotZ + kRackPitch;
    // Rows lie √3/2 of the pitch apart, 0.870 for a pitch of 1.005, so balls in adjacent rows also
    // keep one full pitch between centres.
    const float rowPitch = kRackPitch * std::sqrt(3.0f) * 0.5f;
    const auto& rows = RedRackRows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t place = 0; place < rows[row].size(); ++place) {
            if (rows[row][place] != ballNumber) continue;
            // Centres each row on x = 0: row 1 has places at −0.5 and +0.5, so red 14 stands at x
            // = 0.5025.
            const float across = static_cast<float>(place) - 0.5f * static_cast<float>(row);
            return OnCloth(across * kRackPitch, apexZ + static_cast<float>(row) * rowPitch);
        }
    }
    throw std::logic_error("no rack place for red " + std::to_string(ballNumber));
}

}  // namespace

const std::vector<std::vector<int>>& RedRackRows() {
    static const std::vector<std::vector<int>> rows = {
        {1}, {12, 14}, {10, 8, 11}, {3, 4, 9, 5}, {2, 15, 13, 6, 7},
    };
    return rows;
}

engine::Vec3 MarkerPosition(int ballNumber) {
    if (ballNumber < 1 || ballNumber > kBallCount)
        throw std::out_of_range("no ball numbered " + std::to_string(ballNumber));
    return ballNumber <= kRedCount ? RedSpot(ballNumber) : ColourSpot(ballNumber);
}

}  // namespace content
