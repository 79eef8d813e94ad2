#pragma once
// The save file's text: one compact JSON object with the record's fields in their order. Reading is
// forgiving field by field: a missing key keeps the field as it was, an unknown key is ignored, and
// a value of the wrong type, out of its range (a number beyond what a double holds included) or of
// the wrong length keeps the field too and is reported, so one bad value never costs the rest of the
// record. A whole number written as 147.0 counts as an integer. Only a text that is not one JSON
// object, or that passes the reader's depth or key limits (BoundedJson), is unreadable as a whole.
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/SaveBlock.h"

namespace game {

std::string SaveBlockToJson(const SaveBlock& block);

struct SaveBlockReading {
    // Empty when the record could be read; otherwise why not, as the end of a sentence naming the
    // file ("is not valid JSON (…)", "nests deeper than 64 levels").
    std::string unreadable;
    // One line per field left as it was, naming the key and why ("\"guideType\" is out of range: 7").
    std::vector<std::string> rejected;
};

// Overwrites the fields of `block` that `text` holds acceptable values for. Nothing is changed
// when the text is unreadable.
[[nodiscard]] SaveBlockReading ReadSaveBlock(std::string_view text, SaveBlock& block);

}  // namespace game
