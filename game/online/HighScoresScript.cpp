/*
 * Runs the leaderboard screen: it fetches a board, keeps the last good one, sends a score that
 * would enter it, and redraws the rows. Init has to run first, since it builds the addresses,
 * finds the scene parts and fills the row arrays that the later steps use without checking.
 * GetScores and SubmitScore each start a routine tied to this component, and the first good fetch
 * starts a submission by itself. Both sending and the estimated rank are measured against the
 * lowest score of the last good fetch, which stays 0 until there is one.
 */
#include "game/online/HighScoresScript.h"

#include "engine/math/KVUtils.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Prototype.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Config.h"
#include "game/core/MainScript.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

constexpr float kContentsHeight = 2048.0f;
constexpr float kOwnRowScrollStep = 80.0f;

// Fetches a required component and fails at once, naming the part's path, when it is absent, so
// callers can keep plain references.
template <typename T>
T& Part(engine::GameObject& parent, std::string_view path) {
    T* component = parent.Child(path).GetComponent<T>();
    if (!component) engine::FailFast("the leaderboard's " + std::string(path) + " lacks its component");
    return *component;
}

// A name or identifier from the server is the player's own text: shown as it is, never as markup.
void ShowPlain(engine::Text& text) { text.supportRichText = false; }

}  // namespace

HighScoresScript::~HighScoresScript() {
    if (instance == this) instance = nullptr;
}

void HighScoresScript::Init(int s, const std::string& n, engine::GameObject& t) {
    if (instance) return;
    instance = this;
    sTS = s;
    pNS = n.empty() ? "Player" : n;
    phpGetScoresUrl = Config::SERVER_BASE_URL +
                      "/games/highscores/get-scores.php?id=" + std::to_string(Config::THIS_GAME_ID);
    phpSubmitUrl = Config::SERVER_BASE_URL + "/games/highscores/submit-score.php";
    FindParts(t);
    contents_->sizeDelta.y = kContentsHeight;
    BuildRows();
    GetScores();
}

void HighScoresScript::FindParts(engine::GameObject& t) {
    panel_ = &t.Child("Panel");
    panelRect_ = &Part<engine::RectTransform>(t, "Panel");
    // ShowOutPlace shrinks the panel, so the scene's own size and position are remembered here to
    // be restored before each redraw.
    panelSize_ = panelRect_->sizeDelta;
    panelPosition_ = panelRect_->anchoredPosition;
    scrollArea_ = &Part<engine::ScrollView>(t, "Panel/ScrollArea");
    contents_ = &Part<engine::RectTransform>(t, "Panel/ScrollArea/Contents");
    errorText_ = &t.Child("Panel/ErrorText");
    loadingRound_ = &t.Child("LoadingRound");
    youLabel_ = &t.Child("Panel/ScrollArea/Contents/YouLabel");
    outPlace_ = &t.Child("Panel/OutPlace");
    outPlaceRank_ = &Part<engine::Text>(t, "Panel/OutPlace/Row/Rank/Text");
    outPlaceName_ = &Part<engine::Text>(t, "Panel/OutPlace/Row/Name");
    outPlaceScore_ = &Part<engine::Text>(t, "Panel/OutPlace/Row/Score");
    ShowPlain(*outPlaceName_);
}

void HighScoresScript::BuildRows() {
    engine::GameObject& contents = contents_->gameObject();
    engine::GameObject& templateRow = contents.Child("Row0");
    const auto& prototype = Part<engine::Prototype>(contents, "Row0");
    for (int i = 0; i < T_SC; ++i) {
        // Row0 is the scene's own object and serves as the first row itself; the other 24 are
        // instantiated from its prototype.
        engine::GameObject& row =
            i == 0 ? templateRow : prototype.Instantiate(contents, "Row" + std::to_string(i));
        if (i > 0) {
            // Rows run downwards at a pitch of R_H + R_S = 82, so index 3 sits at y = -246.
            row.GetComponent<engine::RectTransform>()->anchoredPosition.y =
                -(R_H + R_S) * static_cast<float>(i);
            engine::Destroy(row.Child("Rank/Medal/Particle"));
        }
        // Ranks from 4 up get a number; the first three rows keep the text they have and show a
        // medal.
        if (i >= 3) Part<engine::Text>(row, "Rank/Text").text = std::to_string(i + 1);
        engine::GameObject& medal = row.Child("Rank/Medal");
        if (i < 3) {
            auto& image = Part<engine::Image>(row, "Rank/Medal");
            image.sprite = medalImagesArray[static_cast<std::size_t>(i)].sprite;
            image.color = medalImagesArray[static_cast<std::size_t>(i)].colour;
        } else {
            engine::Destroy(medal);
        }
        Part<engine::RectTransform>(row, "Name").anchoredPosition.x = kNameInset;
        const auto index = static_cast<std::size_t>(i);
        rows_[index] = &row;
        nameTexts_[index] = &Part<engine::Text>(row, "Name");
        scoreTexts_[index] = &Part<engine::Text>(row, "Score");
        ShowPlain(*nameTexts_[index]);
        ShowPlain(*scoreTexts_[index]);
    }
}

void HighScoresScript::GetScores() { engine::StartRoutine(this, GetHighScores()); }

void HighScoresScript::SubmitScore(int s, const std::string& n) {
    sTS = s;
    pNS = n.empty() ? "Player" : n;
    engine::StartRoutine(this, SubmitHighScore());
}

engine::Routine HighScoresScript::GetHighScores() {
    errorText_->SetActive(false);
    scrollArea_->gameObject().SetActive(false);
    outPlace_->SetActive(false);
    loadingRound_->SetActive(true);
    engine::HttpRequest request = engine::Engine::Require().http.Get(phpGetScoresUrl);
    co_await engine::WaitFor(request);
    const engine::HttpResult& result = request.result();
    std::optional<HighScoresBoard> board = ReadHighScores(result.ok, result.text);
    // A failed fetch changes only this flag: the old board and its lowest score are kept, and the
    // refresh below shows the error instead.
    kvHighScoresGetError = !board;
    if (board) {
        kvHighScoresArray = std::move(board->rows);
        kvHighScoresMinScoreVal = board->minScore;
        // The flag goes up before the routine starts, so only the first good fetch submits by
        // itself, however often the board is fetched.
        if (!iniScrStd) {
            iniScrStd = true;
            engine::StartRoutine(this, SubmitHighScore());
        }
    } else if (!result.ok) {
        engine::KVUtils::DebugLog("Leaderboard fetch failed: " + result.error);
    } else {
        engine::KVUtils::DebugLog("Leaderboard reply is not a board of " + std::to_string(T_SC) + " rows");
    }
    RefreshHighScoresGui();
}

engine::Routine HighScoresScript::SubmitHighScore() {
    // The score must be strictly above the last row's: with a lowest score of 12, a total of 12 is
    // not sent and 13 is. Before a good fetch the minimum is 0, so a positive total passes.
    if (!ScoreEntersBoard(sTS, kvHighScoresMinScoreVal)) co_return;
    engine::HttpRequest request = engine::Engine::Require().http.PostForm(
        phpSubmitUrl, {{"secretKey", Config::SHARED_KEY},
                       {"playerName", pNS},
                       {"gameScore", std::to_string(sTS)},
                       {"gameId", std::to_string(Config::THIS_GAME_ID)},
                       {"uid", SaveSystem::saveData.kvPlayerID},
                       {"pl", "2"}});
    co_await engine::WaitFor(request);
    // The server's words are quoted, so a reply cannot write lines of its own into the log.
    const engine::HttpResult& result = request.result();
    engine::KVUtils::DebugLog(engine::QuotedForLog(result.ok ? result.text : result.error));
}

void HighScoresScript::RefreshHighScoresGui() {
    if (kvHighScoresGetError) {
        scrollArea_->gameObject().SetActive(false);
        loadingRound_->SetActive(false);
        outPlace_->SetActive(false);
        errorText_->SetActive(true);
        return;
    }
    scrollArea_->gameObject().SetActive(true);
    errorText_->SetActive(false);
    loadingRound_->SetActive(false);
    // The label may still sit in the row that was the player's last time; it stays hidden unless
    // ShowRow finds an own row.
    youLabel_->SetActive(false);
    const int own = OwnRowIndex(kvHighScoresArray, SaveSystem::saveData.kvPlayerID);
    for (int i = 0; i < T_SC; ++i) ShowRow(i, i == own);
    if (own >= 0) {
        // Index 10 gives 80 x 9 = 720; the top row gives -80, outside the content, so the view is
        // asked to correct the offset next.
        contents_->anchoredPosition.y = kOwnRowScrollStep * static_cast<float>(own - 1);
        scrollArea_->KeepContentInView();
    }
    ShowOutPlace(own < 0);
}

void HighScoresScript::ShowRow(int i, bool own) {
    const auto index = static_cast<std::size_t>(i);
    nameTexts_[index]->text = kvHighScoresArray[index][1];
    scoreTexts_[index]->text = kvHighScoresArray[index][2];
    rows_[index]->GetComponent<engine::Graphic>()->color = own ? kOwnRowColour : kRowColour;
    if (!own) return;
    youLabel_->transform().SetParent(&rows_[index]->transform(), false);
    youLabel_->SetAsFirstSibling();
    youLabel_->SetActive(true);
}

void HighScoresScript::ShowOutPlace(bool show) {
    // Starting from the remembered layout keeps repeated calls from shrinking the panel further
    // each time.
    panelRect_->sizeDelta = panelSize_;
    panelRect_->anchoredPosition = panelPosition_;
    outPlace_->SetActive(show);
    if (!show) return;
    outPlaceRank_->text = CalculateOutPlaceRank();
    outPlaceName_->text = pNS;
    outPlaceScore_->text = std::to_string(sTS);
    // The lower edge rises by a row's pitch; the top stays.
    panelRect_->sizeDelta.y -= R_H + R_S;
    // Losing 82 of height pulls the top edge down by 82 x (1 - pivot.y), and moving up by as much
    // cancels that. With a pivot of 0.5 both are 41.
    panelRect_->anchoredPosition.y += (R_H + R_S) * (1.0f - panelRect_->pivot.y);
}

std::string HighScoresScript::CalculateOutPlaceRank() const {
    return OutPlaceRank(kvHighScoresMinScoreVal, sTS, MainScript::HS_OUT_RANK_MUL);
}

}  // namespace game
