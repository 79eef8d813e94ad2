#pragma once
// The online leaderboard: the world's best T_SC on the maker's server. It fetches the board at
// start-up and whenever its screen opens, sends the player's win total once per run after the first
// good fetch and again after every completed game, and shows the board with medals for the first
// three, the player's own row highlighted and scrolled to, or a row below the list with an
// estimated rank. It sits beside the controller, which drives it; its requests are routines, so
// they end with it.
#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/online/HighScoresRules.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class RectTransform;
class ScrollView;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// A medal's picture: a sprite in a metal's colour.
struct MedalImage {
    const engine::Sprite* sprite = nullptr;
    engine::Vec4 colour{1.0f};
};

class HighScoresScript : public engine::Component {
public:
    static constexpr float R_H = 80.0f;
    static constexpr float R_S = 2.0f;
    // Where a row's name starts, from the row's left edge.
    static constexpr float kNameInset = 102.0f;
    static inline const engine::Vec4 kOwnRowColour{0.0f, 1.0f, 0.0f, 120.0f / 255.0f};
    static inline const engine::Vec4 kRowColour{0.0f, 0.0f, 0.0f, 90.0f / 255.0f};

    static inline HighScoresScript* instance = nullptr;

    ~HighScoresScript() override;

    int sTS = 0;
    std::string pNS;
    bool iniScrStd = false;
    HighScoresRows kvHighScoresArray;
    std::vector<std::string> kvHighScoresTempArray;
    bool kvHighScoresGetError = false;
    int kvHighScoresMinScoreVal = 0;
    std::string phpGetScoresUrl;
    std::string phpSubmitUrl;
    // Scene content: rows 1-3.
    std::array<MedalImage, 3> medalImagesArray;

    // Once, at start-up: the score, the name and the board's container. A second call does nothing.
    void Init(int s, const std::string& n, engine::GameObject& t);
    void GetScores();
    // After every completed game, with the new win total.
    void SubmitScore(int s, const std::string& n);
    engine::Routine GetHighScores();
    engine::Routine SubmitHighScore();
    void RefreshHighScoresGui();
    std::string CalculateOutPlaceRank() const;

private:
    void FindParts(engine::GameObject& t);
    void BuildRows();
    void ShowRow(int i, bool own);
    void ShowOutPlace(bool show);

    engine::GameObject* panel_ = nullptr;
    engine::RectTransform* panelRect_ = nullptr;
    engine::ScrollView* scrollArea_ = nullptr;
    engine::RectTransform* contents_ = nullptr;
    engine::GameObject* errorText_ = nullptr;
    engine::GameObject* loadingRound_ = nullptr;
    engine::GameObject* youLabel_ = nullptr;
    engine::GameObject* outPlace_ = nullptr;
    engine::Text* outPlaceRank_ = nullptr;
    engine::Text* outPlaceName_ = nullptr;
    engine::Text* outPlaceScore_ = nullptr;
    std::array<engine::GameObject*, T_SC> rows_{};
    std::array<engine::Text*, T_SC> nameTexts_{};
    std::array<engine::Text*, T_SC> scoreTexts_{};
    // The panel's lower edge as the scene built it.
    engine::Vec2 panelSize_{0.0f};
    engine::Vec2 panelPosition_{0.0f};
};

}  // namespace game
