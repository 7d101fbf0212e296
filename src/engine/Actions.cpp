/*
 * Builds the actions that nodes run: timed changes of a node's properties, and actions that
 * combine others. The timed ones that depend on the node's state read it in `onStart`, so running
 * one again begins from wherever the node then is. Combining actions start and stop their inner
 * actions themselves, and sequences and repeats pass on the seconds that a finished one did not
 * need, so no time is lost between steps. Since a callback may stop or restart the whole in the
 * middle of a step, those two compare run numbers before they go on.
 */
#include "engine/Actions.h"

#include "engine/Director.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Most interval actions differ only in how they read the node at the start and what they write at time t.
template <class Read, class Write>
class Tween final : public IntervalAction {
public:
    Tween(float duration, Read read, Write write)
        : IntervalAction(duration), read_(std::move(read)), write_(std::move(write)) {}

    void update(float t) override { write_(*target(), start_, t); }

private:
    // `std::invoke` accepts both a member function such as `&Node::position` and a free one such
    // as `&scaleOf`. What it returns decides the type of `start_`.
    void onStart() override { start_ = std::invoke(read_, *target()); }

    Read read_;
    Write write_;
    std::invoke_result_t<Read, Node&> start_{};
};

template <class Read, class Write>
IntervalAction* tween(float seconds, Read read, Write write) {
    return make<Tween<Read, Write>>(seconds, std::move(read), std::move(write));
}

// For changes that need nothing from the node's state at the start; `show_` gets only the node and
// t.
class Animation final : public IntervalAction {
public:
    Animation(float duration, std::function<void(Node&, float)> show)
        : IntervalAction(duration), show_(std::move(show)) {}

    void update(float t) override { show_(*target(), t); }

private:
    std::function<void(Node&, float)> show_;
};

Point lerp(Point from, Point to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

Point scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}

void applyScale(Node& node, Point scale) {
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

void applyOpacity(Node& node, float from, float to, float t) {
    // The clamp is for curves that overshoot: under `elasticOut` t can reach about 1.35, which
    // would take a fade in past `kOpaque` before the conversion.
    node.setOpacity(static_cast<Opacity>(std::clamp<float>(std::lerp(from, to, t), 0, kOpaque)));
}

// Multiplies the scale found at the start: from 2 with factor 1.5 it passes 2.5 at half time and
// ends at 3. The reverse is a separate action that multiplies by 1 / 1.5 whatever scale it finds
// when it starts, so it leads back to 2 only if run from 3.
class ScaleBy final : public RelativeAction {
public:
    ScaleBy(float duration, Point factor) : RelativeAction(duration), factor_(factor) {}

    RelativeAction* reversed() const override {
        // A factor of 0 cannot be undone; 1 then leaves the scale alone instead of dividing by
        // zero.
        const auto undo = [](float factor) { return factor == 0 ? 1 : 1 / factor; };
        return scaleBy(duration(), undo(factor_.x), undo(factor_.y));
    }

    void update(float t) override {
        applyScale(*target(), lerp(start_, {start_.x * factor_.x, start_.y * factor_.y}, t));
    }

private:
    void onStart() override { start_ = scaleOf(*target()); }

    Point factor_;
    Point start_;
};

class RotateBy final : public RelativeAction {
public:
    RotateBy(float duration, float degrees) : RelativeAction(duration), degrees_(degrees) {}

    RelativeAction* reversed() const override { return rotateBy(duration(), -degrees_); }
    // Always counted from the starting angle, so rounding does not add up over the frames. The sum
    // is not wrapped here: 350 turned by 20 is set as 370.
    void update(float t) override { target()->setRotation(start_ + degrees_ * t); }

private:
    void onStart() override { start_ = target()->rotation(); }

    float degrees_;
    float start_ = 0;
};

class Blink final : public IntervalAction {
public:
    Blink(float duration, int blinks) : IntervalAction(duration), blinks_(static_cast<float>(blinks)) {}

    // Each blink is a hidden half followed by a visible one. With 2 blinks, t = 0.1 gives 0.2 and
    // hides the node, and t = 0.3 gives 0.6 and shows it. The last call restores the visibility
    // from before.
    void update(float t) override { target()->setVisible(t >= 1 ? wasVisible_ : std::fmod(t * blinks_, 1.f) > 0.5f); }

private:
    void onStart() override { wasVisible_ = target()->isVisible(); }
    // Needed when the action is stopped midway, perhaps in a hidden half.
    void onStop() override { target()->setVisible(wasVisible_); }

    float blinks_;
    bool wasVisible_ = true;
};

// Feeds the inner action a bent t through `update`, so the inner action's own clock is not used.
// It must still be started and stopped along with this one, since it reads its start values and
// its target from that. The inner action may not be null, as its duration is read in the
// constructor.
class Eased final : public IntervalAction {
public:
    Eased(IntervalAction* inner, std::function<float(float)> curve)
        : IntervalAction(inner->duration()), inner_(inner), curve_(std::move(curve)) {}

    // Both ends bypass the curve, so the last frame lands exactly on the goal even where the curve
    // only comes near 1.
    void update(float t) override { inner_->update(t <= 0 || t >= 1 ? t : curve_(t)); }

private:
    void onStart() override { inner_->start(target()); }
    void onStop() override { inner_->stop(); }

    Ref<IntervalAction> inner_;
    std::function<float(float)> curve_;
};

class Call final : public Action {
public:
    explicit Call(NodeCallback callback) : callback_(std::move(callback)) {}

    std::optional<double> advance(double seconds) override {
        callback_(target());
        // Takes no time: the whole frame is left for the next step of a sequence.
        return seconds;
    }

private:
    NodeCallback callback_;
};

class Sequence final : public Action {
public:
    explicit Sequence(const std::vector<Action*>& steps) {
        // Null steps are left out, so a caller can pass a step that applies only sometimes. With
        // no steps at all, the sequence ends at its first advance.
        for (Action* step : steps)
            if (step)
                steps_.emplace_back(step);
    }

    // One frame can finish several steps: given 0.25 seconds, a delay of 0.1 ends and the move
    // after it gets 0.15 at once.
    std::optional<double> advance(double seconds) override {
        const unsigned run = runNumber();
        while (current_ < steps_.size()) {
            // An earlier step may have taken the node out of the scene; the remaining steps then
            // do not run.
            if (!target()->isInScene())
                return std::nullopt;
            Action* step = steps_[current_];
            // Later steps are started only when their turn comes, so they read the node as the
            // steps before left it.
            if (!step->isRunning())
                step->start(target());

            const auto leftOver = step->advance(seconds);
            // Checked before anything else is touched: if the sequence was stopped during the
            // step, `onStop` has already stopped that step and there is no target any more.
            if (!leftOver || runNumber() != run)
                return std::nullopt;
            step->stop();
            seconds = *leftOver;
            ++current_;
        }
        return seconds;
    }

private:
    void onStart() override {
        current_ = 0;
        if (!steps_.empty())
            steps_.front()->start(target());
    }

    void onStop() override {
        // After the last step the index equals the size and nothing is left to stop.
        if (current_ < steps_.size())
            steps_[current_]->stop();
    }

    std::vector<Ref<Action>> steps_;
    std::size_t current_ = 0;
};

class RepeatForever final : public Action {
public:
    explicit RepeatForever(Action* body) : body_(body) {}

    // Never reports an end, so only a stop finishes it. Given 0.25 seconds, a body of 0.1 runs
    // through twice and is 0.05 into its third round.
    std::optional<double> advance(double seconds) override {
        const unsigned run = runNumber();
        while (target()->isInScene()) {
            const auto leftOver = body_->advance(seconds);
            if (!leftOver || runNumber() != run)
                break;
            body_->stop();
            // Starting anew reads the node again: a `moveBy` body carries on from where it
            // arrived, while a `moveTo` body is already at its destination.
            body_->start(target());
            // A body that takes no time runs once a frame.
            if (*leftOver >= seconds)
                break;
            seconds = *leftOver;
        }
        return std::nullopt;
    }

private:
    void onStart() override { body_->start(target()); }
    void onStop() override { body_->stop(); }

    Ref<Action> body_;
};

// Holds the time of the frames in which decoration does not move, and gives it all at once when it does.
class Ambient final : public Action {
public:
    explicit Ambient(Action* body) : body_(body) {}

    std::optional<double> advance(double seconds) override {
        held_ += seconds;
        if (!ambientStepsNow())
            return std::nullopt;
        Node* node = target();
        // Beneath a popup's veil decoration holds still, and goes on from there once the popup has gone.
        if (director().isBeneathVeil(*node)) {
            // The time spent under the veil is thrown away; otherwise the body would jump ahead
            // when the popup goes.
            held_ = 0;
            return std::nullopt;
        }
        const Point before = node->position();
        const std::optional<double> leftOver = body_->advance(std::exchange(held_, 0));
        // Only what the body moved; a blink leaves its node where it is.
        if (director().ambientMovesByWholePoints() && target() == node && node->position() != before) {
            // Rounds the distance covered, not the position: with an origin of 10.3 and the node
            // at 12.9, 2.6 becomes 3 and the node is set to 13.3.
            const Point moved = node->position() - origin_;
            node->setPosition(origin_ + Point{std::round(moved.x), std::round(moved.y)});
        }
        return leftOver;
    }

private:
    void onStart() override {
        held_ = 0;
        origin_ = target()->position();
        body_->start(target());
    }
    void onStop() override { body_->stop(); }

    Ref<Action> body_;
    double held_ = 0;
    Point origin_; // where whole points are counted from
};

} // namespace

Action* ambient(Action* body) {
    return make<Ambient>(body);
}

void MoveBy::onStart() {
    start_ = target()->position();
}

void MoveBy::update(float t) {
    // Sets the position outright, so anything else that moves the node meanwhile is overwritten:
    // two of these at once do not add up.
    target()->setPosition(start_ + offset_ * t);
}

MoveBy* MoveBy::reversed() const {
    return moveBy(duration(), -offset_);
}

// Changes nothing on the node; it only uses up time, as a pause between the steps of a sequence.
IntervalAction* delay(float seconds) {
    return make<Animation>(seconds, [](Node&, float) {});
}

Action* call(NodeCallback callback) {
    return make<Call>(std::move(callback));
}

Action* removeTarget() {
    return call([](Node* node) { node->removeFromParent(); });
}

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(steps);
}

Action* repeatForever(Action* body) {
    // A null body gives a null action, which `sequence` leaves out.
    return body ? make<RepeatForever>(body) : nullptr;
}

IntervalAction* moveTo(float seconds, Point destination) {
    return tween(seconds, &Node::position,
                 [destination](Node& node, Point start, float t) { node.setPosition(lerp(start, destination, t)); });
}

MoveBy* moveBy(float seconds, Point offset) {
    return make<MoveBy>(seconds, offset);
}

IntervalAction* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

IntervalAction* scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, &scaleOf, [scaleX, scaleY](Node& node, Point start, float t) {
        applyScale(node, lerp(start, {scaleX, scaleY}, t));
    });
}

RelativeAction* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

RelativeAction* scaleBy(float seconds, float factorX, float factorY) {
    return make<ScaleBy>(seconds, Point(factorX, factorY));
}

RelativeAction* rotateBy(float seconds, float clockwiseDegrees) {
    return make<RotateBy>(seconds, clockwiseDegrees);
}

IntervalAction* fadeIn(float seconds) {
    // Starts from 0 whatever the node's opacity was, unlike `fadeTo`, which starts from the
    // present one.
    return make<Animation>(seconds, [](Node& node, float t) { applyOpacity(node, 0, kOpaque, t); });
}

IntervalAction* fadeOut(float seconds) {
    return make<Animation>(seconds, [](Node& node, float t) { applyOpacity(node, kOpaque, 0, t); });
}

IntervalAction* fadeTo(float seconds, Opacity opacity) {
    return tween(seconds, &Node::opacity,
                 [opacity](Node& node, Opacity start, float t) { applyOpacity(node, start, opacity, t); });
}

IntervalAction* blink(float seconds, int blinks) {
    return make<Blink>(seconds, blinks);
}

IntervalAction* easeOut(IntervalAction* action, float rate) {
    // Rates above 1 start fast and slow down: at rate 2, a quarter of the time gives 0.5. The rate
    // must not be 0.
    return make<Eased>(action, [rate](float t) { return std::pow(t, 1 / rate); });
}

IntervalAction* elasticOut(IntervalAction* action, float period) {
    return make<Eased>(action, [period](float t) {
        constexpr float kDamping = 10;
        // Swings around 1 with a shrinking amplitude: at period 0.3, t = 0.15 gives about 1.35,
        // well past the goal. The period must not be 0.
        return 1 - std::exp2(-kDamping * t) * std::cos(2 * std::numbers::pi_v<float> * t / period);
    });
}

IntervalAction* orbit(float seconds, float fromDegrees, float byDegrees, FlipAxis axis) {
    return make<Animation>(seconds, [=](Node& node, float t) {
        // Imitates a turn in depth by narrowing the picture: 60 degrees gives half its size, 90
        // gives nothing, and 180 gives -1, its mirror image. The last transform stays on the node
        // after the end.
        const float squash = std::cos(toRadians(fromDegrees + byDegrees * t));
        node.setExtraTransform(axis == FlipAxis::Vertical ? Transform::scaling(squash, 1)
                                                          : Transform::scaling(1, squash));
    });
}
