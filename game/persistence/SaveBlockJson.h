#pragma once
// The save file's text: one compact JSON object with the record's fields in their order. Reading is
// forgiving field by field: a missing key keeps the field as it was, an unknown key is ignored, and
// a value of the wrong type, out of its range or of the wrong length keeps the field too and is
// reported, so one bad value never costs the rest of the record.
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/SaveBlock.h"

namespace game {

std::string SaveBlockToJson(const SaveBlock& block);

struct SaveBlockReading {
    enum class Status { Read, NotJson, NotObject };
    Status status = Status::Read;
    // One line per field left as it was, naming the key and why ("\"guideType\" is out of range: 7").
    std::vector<std::string> rejected;
};

// Overwrites the fields of `block` that `text` holds acceptable values for. Nothing is changed
// unless the status is Read.
[[nodiscard]] SaveBlockReading ReadSaveBlock(std::string_view text, SaveBlock& block);

}  // namespace game
