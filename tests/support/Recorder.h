#pragma once
// A component that writes each lifecycle call it gets into a shared journal as "name.Call", so a
// test can check which calls came and in what order.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) { journal_.push_back(name_ + "." + what); }

private:
    Journal& journal_;
    std::string name_;
};

}  // namespace support
