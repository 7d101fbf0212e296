#include "hosts/common/ScriptedGame.h"

#include "core/Assert.h"
#include "core/Texts.h"
#include "engine/Sprite.h"

ScriptedGame::~ScriptedGame() = default;

void ScriptedGame::watchForFaults() {
    setAssertHandler([this](const std::source_location& where) {
        faults_.insert("assertion at " + std::string(where.file_name()) + ':' + std::to_string(where.line()));
    });
    setMissingPictureHook([this](std::string_view name) { faults_.insert("missing picture " + std::string(name)); });
    setMissingTextHook([this](std::string_view key) { faults_.insert("missing text " + std::string(key)); });
}

void ScriptedGame::forgetFaults() {
    setAssertHandler({});
    setMissingPictureHook({});
    setMissingTextHook({});
}
