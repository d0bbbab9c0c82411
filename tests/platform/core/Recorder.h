/*
 * Each override appends "label.hook", such as "Road.Awake", so the order of entries across several
 * recorders is the order of the engine's calls.
 */
#pragma once
// A component that writes each hook it receives into a shared journal.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& hook) { journal_->push_back(label_ + "." + hook); }

private:
    // Not owned. It must be non-null and outlive the component, because OnDestroy writes through
    // it too.
    Journal* journal_;
    std::string label_;
};
