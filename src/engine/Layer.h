// Window-sized nodes: Layer takes touches and the back key, ColorLayer is a filled one, Scene is the root.
#pragma once

#include "engine/Node.h"
#include "engine/input/Touch.h"

class Layer : public Node, public TouchListener {
public:
    Layer();
    ~Layer() override;

    // While in the scene, get onTouchBegan/Moved/Ended/Cancelled. The lowest priority is asked first.
    void listenForTouch(IntValue priority, Swallow swallow = Swallow::Yes);
    // While in the scene, get onTouchesBegan/... for the fingers that nobody swallowed.
    void listenForMultiTouch(IntValue priority = 0);

    // Suspends and resumes the listening; a layer that chose neither form listens for multi-touch.
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(IntValue priority);

    // A covering layer is offered touches before the listeners of its priority drawn beneath it, whenever they were
    // made: what it hides cannot answer through it.
    bool coversBeneath() const { return coversBeneath_; }
    void setCoversBeneath(bool covers) { coversBeneath_ = covers; }

    void setBackKeyEnabled(bool enabled);
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;

protected:
    // Runs on entering the scene with touch enabled, before the children enter. Override it to register by hand.
    virtual void registerForTouches();

private:
    void renewRegistration();

    int touchPriority_ = 0;
    Swallow swallow_ = Swallow::Yes;
    bool singleTouch_ = false;
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
    bool coversBeneath_ = false;
};

class ColorLayer : public Layer {
public:
    ColorLayer() : ColorLayer(Color4B{}) {}
    explicit ColorLayer(Color4B fill);
    ColorLayer(Color4B fill, Size size);

    void setFill(Color4B fill);
    void setBlend(Blend blend) { blend_ = blend; }

    bool hasColorAndOpacity() const override { return true; }
    void draw(Renderer& renderer) override;

private:
    Blend blend_;
};

class Scene : public Node {
public:
    Scene();
};
