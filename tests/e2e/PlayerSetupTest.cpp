// The player setup with the real game headless and real touches: names typed on the game's own
// keyboard and on hardware keys, the length limit, the missing-name error, the options reaching the
// frame, the avatar and the cue choices.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/image/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Utf8.h"
#include "game/control/AnimatorCueSelected.h"
#include "game/core/MainScript.h"
#include "game/ui/KeyboardScript.h"
#include "game/ui/SetupPaths.h"
#include "game/ui/UiPaths.h"
#include "tests/support/GameHarness.h"

namespace {

using game::KeyboardScript;
using game::MainScript;
using game::MODE_TYPE;
using game::Parda;
using support::AtMenu;
using support::GameHarness;
namespace setup_paths = game::setup_paths;

// Players count from 0. No separator is added, unlike in KeyboardPart, so `part` has to bring its
// own.
std::string PlayerPart(int player, const char* part) {
    return setup_paths::kEnterNamePlayer + std::to_string(player) + part;
}

// Adds the slash itself, so `part` is a path relative to the keyboard object and must not start
// with one.
std::string KeyboardPart(const std::string& part) { return std::string(setup_paths::kKeyboard) + "/" + part; }

// The key that types `letter`, whatever the case.
std::string LetterKey(char letter) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // The position in lettersSmall is also the number in the button's name. A character not in
    // that string turns into -1 and gives a path ending in Btn-1, so callers pass letters of the
    // keyboard.
    const auto k = static_cast<int>(game::KeyboardLetters::lettersSmall.find(lower));
    // Moves down while the key lies at or past the start of the next row. The letter a is key 10,
    // which is at the start of row 1 or later but before row 2, giving row 1 and Btn10. The table
    // needs one entry beyond the last row for this to stop.
    int row = 0;
    while (k >= setup_paths::kKeyRowStarts[static_cast<std::size_t>(row) + 1]) ++row;
    return KeyboardPart(setup_paths::kKeyboardRow + std::to_string(row) + "/Btn" + std::to_string(k));
}

// From the main menu to the options screen of `type`, by the menus' buttons.
void OpenOptions(GameHarness& game, MODE_TYPE type) {
    const MainScript& main = game.Main();
    // The wait lets this be called straight after the launch and also after CallbackQuit, as the
    // test of the chosen reds does.
    ASSERT_TRUE(game.RunUntil([&main] { return main.curScreen == Parda::MainMenu; }, 600, "the main menu"));
    ASSERT_TRUE(game.RunUntilShowing(Parda::MainMenu));
    // Practice goes from the main menu directly to the options; the matches pass through the
    // choice of one or two players first.
    if (type == MODE_TYPE::PRACTICE) {
        game.Click(game::ui_paths::kMainPracticeBtn);
    } else {
        game.Click(game::ui_paths::kMainSnookerBtn);
        ASSERT_TRUE(game.RunUntilShowing(Parda::ModeTypeSelect));
        game.Click(type == MODE_TYPE::VS_CPU ? game::ui_paths::kModeType1PlayerBtn
                                             : game::ui_paths::kModeType2PlayerBtn);
    }
    ASSERT_TRUE(game.RunUntilShowing(Parda::EnterName));
}

// A tap on the player's name, and the keyboard all the way up.
void OpenKeyboard(GameHarness& game, int player) {
    // The tap alone is not enough: keys are pressed by touch at their place on the screen, so a
    // key tapped while the keyboard still slides could be missed.
    game.Click(PlayerPart(player, setup_paths::kNameBtn));
    ASSERT_TRUE(
        game.RunUntil([] { return KeyboardScript::instance->animValue < 0.001f; }, 60, "the keyboard"));
}

// Upper and lower case tap the same key, and what is typed depends on the shift or number state
// set before. A digit is typed through the letter on its key, so 2 is w in number mode.
void TypeOnKeys(GameHarness& game, std::string_view letters) {
    for (char c : letters) game.Click(c == ' ' ? KeyboardPart(setup_paths::kKeySpace) : LetterKey(c));
}

// A key of the hardware keyboard pressed and let go, with the character it types.
void PressHardware(GameHarness& game, std::string_view typed) {
    // The key press and its character are given before the same frame, so the game sees them
    // together. The second frame has neither, which makes the next call a new press.
    game.engine.input.PressOtherKey();
    game.input.Type(typed);
    game.RunFrames(1);
    game.RunFrames(1);
}

// The key is down for one frame, too short for a held Backspace to repeat. The frame after the
// release lets the game see the key up before the next press.
void PressNamed(GameHarness& game, engine::Key key, std::string_view typed = "") {
    game.input.PressKey(key);
    game.input.Type(typed);
    game.RunFrames(1);
    game.input.ReleaseKey(key);
    game.RunFrames(1);
}

bool ErrorMarkShown(const GameHarness& game, int player) {
    // Reads the mark's own flag, which does not depend on whether the screens above it are open.
    return game.Find(PlayerPart(player, setup_paths::kNameError)).activeSelf();
}

TEST(PlayerSetupTest, EveryPartOfTheSetupScreensIsThere) {
    // Paths are plain strings that the compiler cannot check against the scene, so this test looks
    // each one up and names those that lead nowhere.
    GameHarness game(AtMenu());
    ASSERT_TRUE(game.RunUntilMainMenu());
    std::vector<std::string> objects = {setup_paths::kEnterNameTitle,    setup_paths::kSnookerGroup,
                                        setup_paths::kCommonGroup,       setup_paths::kSinglePlayerGroup,
                                        setup_paths::kPracticeGroup,     setup_paths::kSelectAvatarTitle,
                                        setup_paths::kSelectAvatarNames, setup_paths::kSelectCueTitle,
                                        setup_paths::kSelectCueMarker,   setup_paths::kCueSelectParent};
    for (int player = 0; player < 2; ++player)
        for (const char* part :
             {setup_paths::kNameBtn, setup_paths::kNameError, setup_paths::kAvatarBtn, setup_paths::kCueBtn})
            objects.push_back(PlayerPart(player, part));
    for (int i = 0; i < game::SharedConstants::TOTAL_AVATARS; ++i)
        objects.push_back(std::string(setup_paths::kSelectAvatarGrid) + "/" + std::to_string(i));
    for (int i = 0; i < game::SharedConstants::T_CUE_COUNT; ++i) {
        // Each cue needs both a button and a model, and the model's inner part is the one whose
        // turning another test measures.
        objects.push_back(setup_paths::kSelectCueButtons + std::to_string(i));
        objects.push_back(setup_paths::kCueSelectModels + std::to_string(i) + "/bob/inner");
    }
    for (const char* key : {setup_paths::kKeyCaps, setup_paths::kKeyBackspace, setup_paths::kKeyNum,
                            setup_paths::kKeySpace, setup_paths::kKeyDone, setup_paths::kKeyboardOutTap})
        objects.push_back(KeyboardPart(key));
    // Goes through every letter, so it also checks that the row starts used by LetterKey agree
    // with the scene.
    for (char c : game::KeyboardLetters::lettersSmall) objects.push_back(LetterKey(c) + "/kbtxt");
    // TryFind with an EXPECT lets the loop run on after a missing object, so one run reports them
    // all.
    for (const std::string& path : objects) EXPECT_NE(game.TryFind(path), nullptr) << path;
    for (const char* slider :
         {setup_paths::kRedSlider, setup_paths::kRacksSlider, setup_paths::kAILevelSlider})
        EXPECT_NE(game.Find(slider).GetComponent<engine::Slider>(), nullptr) << slider;
    EXPECT_NE(game.Find(setup_paths::kReSpotToggle).GetComponent<engine::Toggle>(), nullptr);
    // The cue picture the panel shows is the one the display's camera draws.
    EXPECT_NE(game.Find(setup_paths::kSelectCuePicture).GetComponent<engine::RawImage>()->texture, nullptr);
}

TEST(PlayerSetupTest, ANameIsTypedOnTheGamesOwnKeyboardWithShiftNumbersAndBackspace) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    // Two players are chosen here so that both name fields are in use; the first starts empty and
    // the second with a suggestion.
    OpenOptions(game, MODE_TYPE::VS_HUMAN);
    EXPECT_TRUE(ErrorMarkShown(game, 0)) << "a first launch has no name yet";
    OpenKeyboard(game, 0);
    EXPECT_TRUE(KeyboardScript::a);

    game.Click(KeyboardPart(setup_paths::kKeyCaps));
    TypeOnKeys(game, "A");
    // Key 10 in row 1 is the letter a, the same path LetterKey works out.
    EXPECT_EQ(game.Text(KeyboardPart("BG/Parent/1/Btn10/TypedPop/Text")), "A") << "the pressed key pops up";
    // Shift stays on until it is tapped again; without this second tap the next letters would be
    // capitals.
    game.Click(KeyboardPart(setup_paths::kKeyCaps));
    TypeOnKeys(game, "nx");
    EXPECT_EQ(main.enterNamePlayerBtnTexts[0]->text, "Anx");
    EXPECT_FALSE(ErrorMarkShown(game, 0));
    // Takes the x off again: Anx becomes An, and the n and blank that follow make it "Ann ".
    game.Click(KeyboardPart(setup_paths::kKeyBackspace));
    TypeOnKeys(game, "n ");
    game.Click(KeyboardPart(setup_paths::kKeyNum));
    EXPECT_EQ(game.Text(LetterKey('q') + "/kbtxt"), "1");
    EXPECT_EQ(game.Text(LetterKey('a') + "/kbtxt"), "a") << "only the top row turns into digits";
    // In number mode w stands for 2 while k, outside the top row, remains a letter, so these two
    // taps add 2k.
    TypeOnKeys(game, "w");
    TypeOnKeys(game, "k");
    // Shift in number mode gives the letters back.
    game.Click(KeyboardPart(setup_paths::kKeyCaps));
    EXPECT_EQ(game.Text(LetterKey('q') + "/kbtxt"), "Q");
    EXPECT_EQ(main.enterNamePlayerBtnTexts[0]->text, "Ann 2k");

    // A blank is never typed first or twice.
    TypeOnKeys(game, " ");
    TypeOnKeys(game, " ");
    EXPECT_EQ(main.enterNamePlayerBtnTexts[0]->text, "Ann 2k ");
    // Seven taps for the seven characters of "Ann 2k ", the blanks included.
    for (int i = 0; i < 7; ++i) game.Click(KeyboardPart(setup_paths::kKeyBackspace));
    EXPECT_EQ(main.enterNamePlayerBtnTexts[0]->text, "");
    EXPECT_TRUE(ErrorMarkShown(game, 0)) << "the last character gone, the mark is back";
    // With the name empty again a blank would be its first character, so it is refused.
    TypeOnKeys(game, " ");
    EXPECT_EQ(main.enterNamePlayerBtnTexts[0]->text, "");

    game.Click(KeyboardPart(setup_paths::kKeyDone));
    ASSERT_TRUE(game.RunUntil([] { return !KeyboardScript::a; }, 60, "the keyboard to close"));
    EXPECT_FALSE(game.Find(setup_paths::kKeyboard).activeSelf());
}

TEST(PlayerSetupTest, HardwareKeysTypeLettersDigitsAndBlanksAndAHeldBackspaceRepeats) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    OpenOptions(game, MODE_TYPE::VS_HUMAN);
    OpenKeyboard(game, 1);
    // The reference stays valid through the test, so each check reads the label as it is at that
    // moment.
    engine::Text& name = *main.enterNamePlayerBtnTexts[1];
    EXPECT_EQ(name.text, "Jack") << "the second player starts with his avatar's name";
    // The space bar has a key of its own, so it is sent as a named key together with its
    // character, unlike the letters.
    PressNamed(game, engine::Key::Space, " ");
    PressHardware(game, "B");
    PressHardware(game, "7");
    // The hyphen and the accented letter are not among the keyboard's characters, so the name must
    // stay at Jack B7 after both.
    PressHardware(game, "-");
    PressHardware(game, "é");
    EXPECT_EQ(name.text, "Jack B7") << "only the keyboard's own letters and digits are typed";
    PressNamed(game, engine::Key::Space, " ");
    // The second blank in a row is refused from hardware keys just as on the game's own keyboard.
    PressNamed(game, engine::Key::Space, " ");
    EXPECT_EQ(name.text, "Jack B7 ");

    // Held: one at once, the next after half a second, then one every 0.06 s.
    game.input.PressKey(engine::Key::Backspace);
    game.RunFrames(1);
    EXPECT_EQ(name.text, "Jack B7");
    // At 60 frames a second, half a second is 30 frames and 0.06 s is 3.6. After 30 frames in all
    // there is still one deletion, after 32 the second has come, and after 36 the third.
    game.RunFrames(29);
    EXPECT_EQ(name.text, "Jack B7");
    game.RunFrames(2);
    EXPECT_EQ(name.text, "Jack B");
    game.RunFrames(4);
    EXPECT_EQ(name.text, "Jack ");
    game.input.ReleaseKey(engine::Key::Backspace);
    // Long enough for many more repeats if the release had been missed.
    game.RunFrames(60);
    EXPECT_EQ(name.text, "Jack ") << "released, it stops";
}

TEST(PlayerSetupTest, ANameStopsAtTwelveCharactersCountedAsLettersNotBytes) {
    // In the first case 11 characters leave room for the o but not the n. The second also has 11,
    // but 14 bytes, so a limit counted in bytes would refuse the m. The third is full from the
    // start.
    struct Case {
        const char* stored;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Jack Smiths", "on", "Jack Smithso"},
        {"Zoë Ångströ", "mx", "Zoë Ångström"},
        {"ØØØØØØØØØØØØ", "a", "ØØØØØØØØØØØØ"},
    };
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    OpenOptions(game, MODE_TYPE::VS_HUMAN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The button's label holds the name being edited, so writing to it sets the starting name,
        // even one that the keyboard could not type.
        main.enterNamePlayerBtnTexts[0]->text = c.stored;
        OpenKeyboard(game, 0);
        // Goes byte by byte, which is right only for plain ASCII; a letter of several bytes would
        // be torn apart here.
        for (const char* at = c.typed; *at; ++at) PressHardware(game, std::string(1, *at));
        // The name is full by now, so this checks that the game's own keys keep the same limit as
        // the hardware ones.
        TypeOnKeys(game, "z");
        EXPECT_EQ(main.enterNamePlayerBtnTexts[0]->text, c.shown);
        // Backspace takes the last letter whole, however many bytes it has.
        game.Click(KeyboardPart(setup_paths::kKeyBackspace));
        const std::string left = main.enterNamePlayerBtnTexts[0]->text;
        EXPECT_TRUE(std::string(c.shown).starts_with(left));
        // Counts decoded characters: twelve Ø take 24 bytes, and one Backspace must leave eleven
        // of them, not 23 bytes.
        EXPECT_EQ(engine::DecodeUtf8(c.shown).size() - 1, engine::DecodeUtf8(left).size());
        // The keyboard is closed fully before the next case sets another name and opens it again.
        game.Click(KeyboardPart(setup_paths::kKeyDone));
        ASSERT_TRUE(game.RunUntil([] { return !KeyboardScript::a; }, 60, "the keyboard to close"));
    }
}

TEST(PlayerSetupTest, AnEmptyOrBlankNameShowsTheErrorAndStartsNothing) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    OpenOptions(game, MODE_TYPE::VS_HUMAN);
    // The second name consists of blanks only and must count as missing although the string is not
    // empty.
    for (const char* name : {"", "   "}) {
        SCOPED_TRACE(std::string("name \"") + name + "\"");
        main.enterNamePlayerBtnTexts[0]->text = name;
        game.Click(game::ui_paths::kEnterNameStartBtn);
        EXPECT_TRUE(main.enterNameErrorObj->activeSelf());
        // Leaves time for a start that comes late, so the screen is not merely checked before it
        // could change.
        game.RunFrames(120);
        EXPECT_EQ(main.curScreen, Parda::EnterName);
        // Any tap on the screen takes the error away.
        game.input.Press(0, {640.0f, 700.0f});
        game.RunFrames(1);
        // The touch must be let go as well, so that the next round's click begins with no finger
        // down.
        game.input.Release(0);
        game.RunFrames(1);
        EXPECT_FALSE(main.enterNameErrorObj->activeSelf());
    }
    // The labels were changed directly, and a refused start must not carry them into the save.
    EXPECT_TRUE(game::SaveSystem::saveData.playerNames[0].empty()) << "nothing was stored";
}

TEST(PlayerSetupTest, PracticeAsksOnlyForTheNameItShows) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    game::SaveSystem::saveData.bShowHelp = false;
    OpenOptions(game, MODE_TYPE::PRACTICE);
    // Checked through the whole hierarchy, so it does not matter whether the field itself or a
    // parent is switched off.
    EXPECT_FALSE(game.Find(std::string(setup_paths::kEnterNamePlayer) + "1").activeInHierarchy());
    EXPECT_EQ(game.Text(setup_paths::kEnterNameTitle), "GAME OPTIONS - SNOOKER PRACTICE");
    main.enterNamePlayerBtnTexts[0]->text = "Robin";
    // Emptied on purpose: the second player's field is hidden in practice, so its missing name
    // must not stop the start.
    main.enterNamePlayerBtnTexts[1]->text = "";
    game.Click(game::ui_paths::kEnterNameStartBtn);
    EXPECT_FALSE(main.enterNameErrorObj->activeSelf());
    EXPECT_TRUE(
        game.RunUntil([&main] { return main.curScreen == Parda::InGame; }, 300, "the practice frame"));
}

TEST(PlayerSetupTest, TheBackKeyOrATapAboveItClosesAnOpenKeyboardAndNothingElse) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    OpenOptions(game, MODE_TYPE::VS_HUMAN);
    OpenKeyboard(game, 0);
    // In this state the back key belongs to the keyboard; the same press must not also leave the
    // options screen.
    PressNamed(game, engine::Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return !KeyboardScript::a; }, 60, "the keyboard to close"));
    // More frames after the keyboard is gone, so a change of screen that follows late would still
    // be noticed.
    game.RunFrames(30);
    EXPECT_EQ(main.curScreen, Parda::EnterName);
    OpenKeyboard(game, 1);
    // This area belongs to the keyboard object itself and takes the taps that land outside its
    // keys.
    game.Click(KeyboardPart(setup_paths::kKeyboardOutTap));
    ASSERT_TRUE(game.RunUntil([] { return !KeyboardScript::a; }, 60, "the keyboard to close"));
    EXPECT_EQ(main.curScreen, Parda::EnterName);
}

TEST(PlayerSetupTest, ABackspaceHeldWhileTheKeyboardSlidesAwayDeletesNothingMore) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    OpenOptions(game, MODE_TYPE::VS_HUMAN);
    main.enterNamePlayerBtnTexts[0]->text = "Robin Hood";
    OpenKeyboard(game, 0);
    // Starts the slide without waiting for its end, so that the next press falls while the
    // keyboard is still open.
    game.Click(KeyboardPart(setup_paths::kKeyDone));
    // Pressed during the slide and let go only once the keyboard is gone.
    game.input.PressKey(engine::Key::Backspace);
    game.RunFrames(1);
    ASSERT_TRUE(game.RunUntil([] { return !KeyboardScript::a; }, 60, "the keyboard to close"));
    // The key stays down well past the half second after which a held Backspace repeats, so a
    // repeat that outlives the keyboard would shorten the name.
    game.RunFrames(120);
    game.input.ReleaseKey(engine::Key::Backspace);
    // Run once more after the release, in case letting go sets off a deletion.
    game.RunFrames(120);
    EXPECT_EQ(main.enterNamePlayerBtnTexts[0]->text, "Robin Hood");
}

// A press on a whole-number slider at step `value` of its range.
void TouchSliderStep(GameHarness& game, const char* path, int value) {
    // Steps run from 0 to maxValue. With a track 428 wide and maxValue 4, the travel is 400 and
    // step 1 is a fraction of 0.25, so the touch lands 100 to the left of the centre.
    const auto& slider = *game.Find(path).GetComponent<engine::Slider>();
    const engine::Vec2 centre = game.ScreenCentre(path);
    // The handle's middle travels the track less its own width.
    const float travel = game.Find(path).GetComponent<engine::RectTransform>()->size().x - 28.0f;
    const float fraction = static_cast<float>(value) / slider.maxValue();
    game.input.Press(0, {centre.x - travel / 2 + fraction * travel, centre.y});
    game.RunFrames(1);
    game.input.Release(0);
    game.RunFrames(1);
    // Confirms the step before the test goes on, so a change to the slider's size or range fails
    // here and not in a later check of the frame.
    ASSERT_EQ(static_cast<int>(slider.value()), value) << path;
}

int RedsOnTable(const GameHarness& game) {
    int reds = 0;
    // Balls 1 to 15 are the reds. With fewer reds chosen the remaining numbers are not on the
    // table and add nothing.
    for (int number = 1; number <= 15; ++number) reds += game.BallOnTable(number) ? 1 : 0;
    return reds;
}

TEST(PlayerSetupTest, TheChosenRedsMatchLengthAndLevelReachTheFrame) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    game::SaveSystem::saveData.bShowHelp = false;
    OpenOptions(game, MODE_TYPE::VS_CPU);
    // The sliders work in steps, not in the values shown: step 2 here is 6 reds, step 1 below is
    // best of 3, and step 2 of the level is hard.
    TouchSliderStep(game, setup_paths::kRedSlider, 2);
    TouchSliderStep(game, setup_paths::kRacksSlider, 1);
    TouchSliderStep(game, setup_paths::kAILevelSlider, 2);
    EXPECT_EQ(game.Text(std::string(setup_paths::kSnookerGroup) + "/Value"), "6 REDS");
    EXPECT_EQ(game.Text(std::string(setup_paths::kCommonGroup) + "/Value"), "BEST OF 3");
    EXPECT_EQ(game.Text(std::string(setup_paths::kSinglePlayerGroup) + "/Value"), "HARD");
    main.enterNamePlayerBtnTexts[0]->text = "Robin";
    game.Click(game::ui_paths::kEnterNameStartBtn);
    // The screen changes before the frame is ready to be judged, so the end of the toss is waited
    // for as well.
    ASSERT_TRUE(game.RunUntil([&main] { return main.curScreen == Parda::InGame && main.bTossDone; }, 600,
                              "the frame"));
    // This holds the number of reds, while snkrRedSelected below holds the slider's step, 2 for
    // the same choice.
    EXPECT_EQ(main.snookerRedCountVal, 6);
    EXPECT_EQ(RedsOnTable(game), 6);
    // Again a step and not a number of frames: 1 stands for best of 3.
    EXPECT_EQ(main.racksSelected, 1);
    EXPECT_EQ(game::SaveSystem::saveData.aiDifficulty, game::AI_DIFFICULTY::HARD);
    EXPECT_EQ(main.AILevel(), game::AI_DIFFICULTY::HARD);
    EXPECT_EQ(game::SaveSystem::saveData.snkrRedSelected, 2) << "the red count is kept for next time";

    // Practice plays one frame at a time and leaves the match length chosen for the next match.
    main.CallbackQuit();
    OpenOptions(game, MODE_TYPE::PRACTICE);
    // No name is typed this time; the start relies on Robin having been kept from the match
    // before.
    game.Click(game::ui_paths::kEnterNameStartBtn);
    ASSERT_TRUE(game.RunUntil([&main] { return main.curScreen == Parda::InGame && main.bTossDone; }, 600,
                              "the practice frame"));
    // The index in play is 0 for practice while racksSelected keeps its 1, so code that needs the
    // length of the running match must ask RacksIndexInPlay.
    EXPECT_EQ(main.RacksIndexInPlay(), 0);
    main.CallbackQuit();
    OpenOptions(game, MODE_TYPE::VS_CPU);
    EXPECT_EQ(main.racksSelected, 1);
    // The slider is checked besides the field, since the two could differ when the options are
    // opened again.
    EXPECT_EQ(game.Find(setup_paths::kRacksSlider).GetComponent<engine::Slider>()->value(), 1.0f);
}

TEST(PlayerSetupTest, AnAvatarRenamesTheSecondPlayerOnlyWhileHeKeepsTheSuggestedName) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    OpenOptions(game, MODE_TYPE::VS_HUMAN);
    // Jack is the suggested name and is replaced, an empty name is filled in, and Bob, typed by
    // the player, stays although avatar 2 is picked.
    const struct {
        const char* name;
        int avatar;
        const char* after;
    } cases[] = {{"Jack", 4, "Anna"}, {"", 7, "Will"}, {"Bob", 2, "Bob"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        main.enterNamePlayerBtnTexts[1]->text = c.name;
        // Writing the label directly does not go through the keyboard, so the error mark is set
        // here to match: on for the empty name, off for the others.
        main.enterNamePlayerErrObjs[1]->SetActive(std::string(c.name).empty());
        game.Click(PlayerPart(1, setup_paths::kAvatarBtn));
        ASSERT_TRUE(game.RunUntilShowing(Parda::SelectAvatar));
        // The title shows the name as it stood before the pick, so an empty one leaves just the
        // two blanks between the brackets.
        EXPECT_EQ(game.Text(setup_paths::kSelectAvatarTitle),
                  std::string("Choose Avatar [ ") + c.name + " ]");
        EXPECT_TRUE(game.Find(setup_paths::kSelectAvatarNames).activeSelf());
        game.Click(std::string(setup_paths::kSelectAvatarGrid) + "/" + std::to_string(c.avatar));
        ASSERT_TRUE(game.RunUntilShowing(Parda::EnterName));
        EXPECT_EQ(main.enterNamePlayerBtnTexts[1]->text, c.after);
        EXPECT_FALSE(ErrorMarkShown(game, 1)) << "a name filled in by the avatar is no longer missing";
        EXPECT_EQ(game::SaveSystem::saveData.chosenAvatar[1], c.avatar);
        // Compares addresses, so the picture has to be the very element of avatarTexArray that
        // belongs to the pick.
        EXPECT_EQ(main.enterNameAvatars[1]->sprite, &main.avatarTexArray[static_cast<std::size_t>(c.avatar)]);
    }
    // The first player keeps his name whatever he picks.
    main.enterNamePlayerBtnTexts[0]->text = "Alice";
    game.Click(PlayerPart(0, setup_paths::kAvatarBtn));
    ASSERT_TRUE(game.RunUntilShowing(Parda::SelectAvatar));
    // The list of names is hidden for the first player, as an avatar never renames him.
    EXPECT_FALSE(game.Find(setup_paths::kSelectAvatarNames).activeSelf());
    game.Click(std::string(setup_paths::kSelectAvatarGrid) + "/3");
    ASSERT_TRUE(game.RunUntilShowing(Parda::EnterName));
    EXPECT_EQ(main.enterNamePlayerBtnTexts[0]->text, "Alice");
}

TEST(PlayerSetupTest, TheChosenCueTurnsInTheDisplayAndIsTheOnePlayed) {
    GameHarness game(AtMenu());
    MainScript& main = game.Main();
    game::SaveSystem::saveData.bShowHelp = false;
    OpenOptions(game, MODE_TYPE::VS_HUMAN);
    // Looks the model up anew on each call, so the same helper serves the cue chosen before and
    // the new one.
    const auto animator = [&game](int cue) {
        return game.Find(setup_paths::kCueSelectModels + std::to_string(cue))
            .GetComponent<game::AnimatorCueSelected>();
    };
    // Two different cues, so that the check at the end can tell whose cue is on the table. Neither
    // may be the cue already saved for its player, because the old one is expected to stop
    // turning.
    const int chosen[] = {3, 5};
    for (int player = 0; player < 2; ++player) {
        SCOPED_TRACE(player);
        game.Click(PlayerPart(player, setup_paths::kCueBtn));
        ASSERT_TRUE(game.RunUntilShowing(Parda::SelectCue));
        EXPECT_TRUE(game.Find(setup_paths::kCueSelectParent).activeSelf());
        const int before = game::SaveSystem::saveData.selectedCue[static_cast<std::size_t>(player)];
        EXPECT_TRUE(animator(before)->enabled());
        // The cue rolls about the z axis of its inner part, so that one angle is enough to see it
        // move.
        const float rollBefore =
            game.Find(setup_paths::kCueSelectModels + std::to_string(before) + "/bob/inner")
                .transform()
                .localEulerAngles()
                .z;
        game.RunFrames(10);
        EXPECT_NE(game.Find(setup_paths::kCueSelectModels + std::to_string(before) + "/bob/inner")
                      .transform()
                      .localEulerAngles()
                      .z,
                  rollBefore)
            << "the chosen cue turns";
        game.Click(setup_paths::kSelectCueButtons + std::to_string(chosen[player]));
        // The choice is in the save right after the click; leaving the screen with its back button
        // does not have to confirm it.
        EXPECT_EQ(game::SaveSystem::saveData.selectedCue[static_cast<std::size_t>(player)], chosen[player]);
        EXPECT_TRUE(animator(chosen[player])->enabled());
        // The old cue is not switched off at once: it is told to return and stays enabled until it
        // has come to rest.
        EXPECT_TRUE(animator(before)->bReturnToStart);
        // The marker is moved by hanging it under the chosen button, so its parent tells which cue
        // is marked.
        EXPECT_EQ(&main.selectCueSelectedObjTrans->gameObject().transform().parent()->gameObject(),
                  &game.Find(setup_paths::kSelectCueButtons + std::to_string(chosen[player])));
        // The old cue glides back to rest and stops.
        EXPECT_TRUE(game.RunUntil([&] { return !animator(before)->enabled(); }, 120, "the old cue to rest"));
        // Choosing it again changes nothing.
        game.Click(setup_paths::kSelectCueButtons + std::to_string(chosen[player]));
        // A second click on the same cue must not treat it as the old one and send it back to
        // rest.
        EXPECT_FALSE(animator(chosen[player])->bReturnToStart);
        game.Click(std::string("Canvas/A/SelectCue/BackBtn"));
        ASSERT_TRUE(game.RunUntilShowing(Parda::EnterName));
        EXPECT_FALSE(game.Find(setup_paths::kCueSelectParent).activeSelf());
    }
    // The second player needs no name here, since he starts with the one suggested by his avatar.
    main.enterNamePlayerBtnTexts[0]->text = "Robin";
    game.Click(game::ui_paths::kEnterNameStartBtn);
    ASSERT_TRUE(game.RunUntil([&main] { return main.bTossDone && main.bBallIsStanding; }, 600, "the frame"));
    // If the frame opens with the ball in hand, it has to be placed before play goes on, so the
    // button's handler is called directly.
    if (main.bBallInHand) main.OnClickPlaceBallOkBtn();
    game.RunFrames(5);
    // The toss decides who begins, so the expected cue is looked up from the turn and not fixed:
    // cue 3 for player 0, cue 5 for player 1.
    const int mover = chosen[static_cast<std::size_t>(main.currentTurn)];
    // Goes through every cue, so the one of the waiting player, left visible, would fail as well.
    for (int cue = 0; cue < game::SharedConstants::T_CUE_COUNT; ++cue)
        EXPECT_EQ(main.cuesObjArray[static_cast<std::size_t>(cue)]->activeSelf(), cue == mover) << cue;
}

}  // namespace
