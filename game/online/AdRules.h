#pragma once
// The advertising component's two measures: the spacing of interstitials and the adverts' volume.
namespace game {

// More than `minimumGap` seconds of real time since the last interstitial was shown.
bool InterstitialDue(double now, double lastShown, double minimumGap);
// The music volume × 0.51, within [0.2, 1].
float AdVolume(float musicVolume);

}  // namespace game
