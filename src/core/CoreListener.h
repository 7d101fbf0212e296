// The little that the core services need of the current scene, which implements this.
#pragma once

class CoreListener {
public:
    // The repeating action (tag 108, every 2 s) that calls TheAudioCode::selectorReplayBGM.
    virtual void startMusicReplayCheck() = 0;
    virtual void stopMusicReplayCheck() = 0;
    virtual bool isShowingEventView() const = 0;

protected:
    ~CoreListener() = default;
};

// Null while there is no scene; a scene that goes clears it.
extern CoreListener* g_coreListener;
