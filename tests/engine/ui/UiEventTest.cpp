// Listeners go with their owners: once the component a handler belongs to is destroyed, the
// handler never runs again, whoever destroyed it and whenever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "tests/engine/ui/controls/ControlsFixture.h"

namespace {

// A component whose state the handlers capture.
class Listener : public engine::Component {
public:
    std::vector<std::string>* heard = nullptr;
    std::string name;
    void Hear() { heard->push_back(name); }
};

class UiEventTest : public ui_test::ControlsFixture {
protected:
    Listener& AddListenerObject(const std::string& name) {
        Listener& listener = loop.engine.scenes.CreateObject(name).AddComponent<Listener>();
        listener.heard = &heard;
        listener.name = name;
        button.onClick.AddListener(&listener, [&listener] { listener.Hear(); });
        return listener;
    }

    static constexpr engine::Vec2 kInside{200, 130};
    engine::Button& button =
        AddRect(canvasObject, "Button", {{100, 100}, {300, 160}}).AddComponent<engine::Button>();
    std::vector<std::string> heard;
};

TEST_F(UiEventTest, ADestroyedOwnersHandlerNeverRunsAndTheOthersStillDo) {
    AddListenerObject("first");
    Listener& second = AddListenerObject("second");
    loop.RunFrames(1);
    Touch(kInside);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    // Destroyed in a frame: gone at the frame's end, before the next tap.
    heard.clear();
    engine::Destroy(second.gameObject());
    loop.RunFrames(1);
    EXPECT_EQ(button.onClick.listenerCount(), 1u);
    Touch(kInside);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST_F(UiEventTest, AnOwnerDestroyedByAnEarlierHandlerOfTheSameEventIsNotCalled) {
    Listener* doomed = nullptr;
    button.onClick.AddListener(this, [&doomed] { engine::Destroy(doomed->gameObject()); });
    doomed = &AddListenerObject("doomed");
    // Outside a frame a destroyed object goes at once, in the middle of the click.
    button.onClick.Invoke();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(button.onClick.listenerCount(), 1u);
}

TEST_F(UiEventTest, AControlThatGoesBeforeTheOwnersOfItsListenersLeavesNothingBehind) {
    Listener& owner = AddListenerObject("owner");
    engine::Slider& slider = AddSlider({{100, 300}, {400, 340}}, engine::SliderDirection::LeftToRight);
    slider.onValueChanged.AddListener(&owner, [&owner](float) { owner.Hear(); });
    engine::Destroy(slider.gameObject());
    engine::Destroy(button.gameObject());
    // The owner's going must find no list of the controls already gone.
    engine::Destroy(owner.gameObject());
    loop.RunFrames(1);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
