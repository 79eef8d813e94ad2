#pragma once
// The cards of the gallery, one function per card: each lays out its controls inside the card it
// makes at `box` on the page.
#include "content/gallery/GalleryParts.h"

namespace gallery {

void ButtonsCard(engine::GameObject& page, Box box);
void TogglesCard(engine::GameObject& page, Box box);
void InputFieldsCard(engine::GameObject& page, Box box);
void SlidersCard(engine::GameObject& page, Box box);
void FillsCard(engine::GameObject& page, Box box);
void IconsCard(engine::GameObject& page, Box box);
void TextCard(engine::GameObject& page, Box box);
void PicturesCard(engine::GameObject& page, Box box);

}  // namespace gallery
