#include "hosts/common/ScriptedGame.h"

#include "core/Assert.h"
#include "core/Texts.h"
#include "engine/Sprite.h"

namespace {

constexpr std::string_view kMissingPicture = "missing picture ";

} // namespace

// A missing picture that no step took goes to whoever heard them before the game, such as a unit test that fails on
// it.
ScriptedGame::~ScriptedGame() {
    if (!outerPictureHook_)
        return;
    for (const std::string& fault : faults_)
        if (fault.starts_with(kMissingPicture))
            outerPictureHook_(std::string_view(fault).substr(kMissingPicture.size()));
}

void ScriptedGame::watchForFaults() {
    setAssertHandler([this](const std::source_location& where) {
        faults_.insert("assertion at " + std::string(where.file_name()) + ':' + std::to_string(where.line()));
    });
    outerPictureHook_ = setMissingPictureHook(
        [this](std::string_view name) { faults_.insert(std::string(kMissingPicture).append(name)); });
    setMissingTextHook([this](std::string_view key) { faults_.insert("missing text " + std::string(key)); });
}

void ScriptedGame::forgetFaults() {
    setAssertHandler({});
    setMissingPictureHook(outerPictureHook_);
    setMissingTextHook({});
}
