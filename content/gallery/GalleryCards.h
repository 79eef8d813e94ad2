#pragma once
// The cards of the gallery, one function per card: each lays out its controls inside the card it
// makes at `place` on the page.
#include "content/ui/Place.h"
#include "engine/scene/GameObject.h"

namespace gallery {

void ButtonsCard(engine::GameObject& page, const content::Place& place);
void TogglesCard(engine::GameObject& page, const content::Place& place);
void InputFieldsCard(engine::GameObject& page, const content::Place& place);
void SlidersCard(engine::GameObject& page, const content::Place& place);
void FillsCard(engine::GameObject& page, const content::Place& place);
void IconsCard(engine::GameObject& page, const content::Place& place);
void TextCard(engine::GameObject& page, const content::Place& place);
void PicturesCard(engine::GameObject& page, const content::Place& place);

}  // namespace gallery
