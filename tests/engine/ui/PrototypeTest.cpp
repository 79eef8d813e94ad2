// Copies of an element made from its prototype: built afresh by the same function, so their parts
// are their own, placed as the prototype is now, woken whole, and copyable in turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Prototype.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Records, when it wakes, the names of its object's children: what Awake can find.
class ChildCensus : public engine::Component {
public:
    void Awake() override {
        for (std::size_t i = 0; i < gameObject().childCount(); ++i)
            seen.push_back(gameObject().child(i).name());
    }
    std::vector<std::string> seen;
};

class PrototypeTest : public ui_test::UiFixture {
protected:
    // A row: a title text on the row itself, a value text and a button whose graphic is its own.
    static void BuildRow(GameObject& row) {
        row.AddComponent<ChildCensus>();
        row.AddComponent<engine::Text>().text = std::string("title");
        GameObject& value = row.AddChild("Value");
        value.AddComponent<engine::RectTransform>();
        value.AddComponent<engine::Text>().text = std::string("0");
        GameObject& more = row.AddChild("More");
        more.AddComponent<engine::RectTransform>();
        auto& graphic = more.AddComponent<ui_test::SolidRect>();
        more.AddComponent<engine::Button>().targetGraphic = &graphic;
    }

    engine::RectTransform& list = Element(canvasObject, "list");
};

TEST_F(PrototypeTest, ACopyIsBuiltAfreshAndPlacedAsThePrototypeIsNow) {
    GameObject& first = list.gameObject().AddChild("Row0");
    auto& rect = first.AddComponent<engine::RectTransform>();
    engine::MakePrototype(first, BuildRow);
    // Changed since it was built: the placement is copied, the text written is not.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {4, -10};
    rect.sizeDelta = {-20, 60};
    first.transform().localScale = {0.5f, 0.5f, 1};
    first.layer = 5;
    first.GetComponent<engine::Text>()->text = "written";

    GameObject& copy = first.GetComponent<engine::Prototype>()->Instantiate(list.gameObject(), "Row1");
    EXPECT_EQ(copy.parent(), &list.gameObject());
    EXPECT_EQ(copy.siblingIndex(), 1u);
    EXPECT_EQ(copy.Path(), "Canvas/list/Row1");
    const auto& copied = *copy.GetComponent<engine::RectTransform>();
    EXPECT_EQ(copied.anchorMin, rect.anchorMin);
    EXPECT_EQ(copied.anchorMax, rect.anchorMax);
    EXPECT_EQ(copied.pivot, rect.pivot);
    EXPECT_EQ(copied.anchoredPosition, rect.anchoredPosition);
    EXPECT_EQ(copied.sizeDelta, rect.sizeDelta);
    EXPECT_EQ(copy.transform().localScale, first.transform().localScale);
    EXPECT_EQ(copy.layer, 5);
    EXPECT_EQ(copy.GetComponent<engine::Text>()->text, "title");
    EXPECT_EQ(copy.Child("Value").GetComponent<engine::Text>()->text, "0");
    // Its button shows its own graphic, not the prototype's.
    EXPECT_EQ(copy.Child("More").GetComponent<engine::Button>()->targetGraphic,
              copy.Child("More").GetComponent<ui_test::SolidRect>());
    EXPECT_EQ(copy.GetComponent<ChildCensus>()->seen, (std::vector<std::string>{"Value", "More"}));
    EXPECT_TRUE(copy.activeInHierarchy());
}

TEST_F(PrototypeTest, ACopyOfACopyAndOfAHiddenPrototypeAreMadeTheSameWay) {
    GameObject& first = list.gameObject().AddChild("Row0");
    first.AddComponent<engine::RectTransform>();
    engine::MakePrototype(first, BuildRow);
    GameObject& second = first.GetComponent<engine::Prototype>()->Instantiate(list.gameObject(), "Row1");
    GameObject& third = second.GetComponent<engine::Prototype>()->Instantiate(second, "Row2");
    EXPECT_EQ(third.Path(), "Canvas/list/Row1/Row2");
    EXPECT_EQ(third.Child("Value").GetComponent<engine::Text>()->text, "0");

    first.SetActive(false);
    GameObject& hidden = first.GetComponent<engine::Prototype>()->Instantiate(list.gameObject(), "Row3");
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_TRUE(hidden.GetComponent<ChildCensus>()->seen.empty()) << "asleep until shown";
    hidden.SetActive(true);
    EXPECT_EQ(hidden.GetComponent<ChildCensus>()->seen, (std::vector<std::string>{"Value", "More"}));
}

}  // namespace
