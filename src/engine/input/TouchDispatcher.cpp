#include "engine/input/TouchDispatcher.h"

#include "engine/Director.h"
#include "engine/Immortal.h"
#include "engine/Layer.h"

#include <algorithm>
#include <unordered_map>

// Dispatches walk copies of the lists, so removal also empties the entry.
struct TouchDispatcher::Entry {
    TouchListener* listener = nullptr;
    int priority = 0;
    Swallow swallow = Swallow::No;
    std::vector<int> heldIds;

    bool holds(const Touch& touch) const { return listener && std::ranges::count(heldIds, touch.id) > 0; }

    std::vector<Touch> heldOf(std::vector<Touch> touches) const {
        std::erase_if(touches, [this](const Touch& touch) { return !holds(touch); });
        return touches;
    }
};

Point Touch::viewLocation() const {
    return director().sceneToView(location);
}

TouchListener::~TouchListener() {
    touchDispatcher().remove(this);
}

TouchDispatcher& touchDispatcher() {
    return immortal<TouchDispatcher>();
}

void TouchDispatcher::addSingle(TouchListener* listener, IntValue priority, Swallow swallow) {
    add(single_, listener, priority, swallow);
}

void TouchDispatcher::addMulti(TouchListener* listener, IntValue priority) {
    add(multi_, listener, priority, Swallow::No);
}

void TouchDispatcher::add(Entries& entries, TouchListener* listener, int priority, Swallow swallow) {
    auto entry = std::make_shared<Entry>();
    if (const auto known = std::ranges::find(entries, listener, &Entry::listener); known != entries.end()) {
        entry = *known;
        entries.erase(known);
    }
    entry->listener = listener;
    entry->priority = priority;
    entry->swallow = swallow;
    entries.insert(std::ranges::lower_bound(entries, priority, {}, &Entry::priority), entry);
}

void TouchDispatcher::remove(TouchListener* listener) {
    for (Entries* entries : {&single_, &multi_}) {
        if (const auto known = std::ranges::find(*entries, listener, &Entry::listener); known != entries->end()) {
            (*known)->listener = nullptr;
            entries->erase(known);
        }
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const TouchSample> samples) {
    switch (phase) {
    case TouchPhase::Began: begin(samples); break;
    case TouchPhase::Moved: move(samples); break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: finish(phase, samples); break;
    }
}

namespace {

using DrawingRanks = std::unordered_map<const Node*, int>;

// Numbers the listening nodes of the subtree in the order they are drawn: behind the parent first, then the parent,
// then in front of it. Those not in the scene keep -1.
void rankInDrawingOrder(const Node& node, DrawingRanks& ranks, int& next) {
    bool drawn = false;
    const auto rankSelf = [&] {
        if (const auto known = ranks.find(&node); known != ranks.end())
            known->second = next;
        ++next;
        drawn = true;
    };
    for (const Node* child : node.children()) {
        if (!drawn && child->zOrder() >= 0)
            rankSelf();
        rankInDrawingOrder(*child, ranks, next);
    }
    if (!drawn)
        rankSelf();
}

bool isWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->parent())
        if (node == ancestor)
            return true;
    return false;
}

} // namespace

// A layer that covers what lies beneath it is offered a touch before every listener of its priority that is drawn
// beneath it, though that one was made later: a button built under an open popup never takes the popup's touches.
TouchDispatcher::Entries TouchDispatcher::inOfferOrder() const {
    Entries entries = single_;
    const auto coverOf = [](const Entry& entry) -> const Layer* {
        const auto* layer = dynamic_cast<const Layer*>(entry.listener);
        return layer && layer->coversBeneath() && layer->isInScene() ? layer : nullptr;
    };
    const Scene* scene = director().runningScene();
    if (!scene || std::ranges::none_of(entries, [&](const auto& entry) { return coverOf(*entry) != nullptr; }))
        return entries;

    DrawingRanks ranks;
    for (const auto& entry : entries)
        if (const auto* node = dynamic_cast<const Node*>(entry->listener))
            ranks.emplace(node, -1);
    int next = 0;
    rankInDrawingOrder(*scene, ranks, next);

    for (std::size_t c = 0; c < entries.size(); ++c) {
        const Layer* cover = coverOf(*entries[c]);
        if (!cover)
            continue;
        const int coverRank = ranks.at(cover);
        const auto isBeneath = [&](const Entry& entry) {
            const auto* node = dynamic_cast<const Node*>(entry.listener);
            const auto rank = ranks.find(node);
            return rank != ranks.end() && rank->second >= 0 && rank->second < coverRank && !isWithin(node, cover);
        };
        std::size_t first = c;
        while (first > 0 && entries[first - 1]->priority == entries[c]->priority)
            --first;
        Entries beneath;
        for (std::size_t e = first; e < c;) {
            if (isBeneath(*entries[e])) {
                beneath.push_back(entries[e]);
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(e));
                --c;
            } else {
                ++e;
            }
        }
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(c) + 1, beneath.begin(), beneath.end());
        c += beneath.size();
    }
    return entries;
}

// A busy device may take longer over a frame than a double tap lasts, and the frames that handle its two touches then
// lie further apart than the touches did: the span runs between the moments that the host gives the touches. A quick
// touch elsewhere is the player's next tap, on what he now sees there, such as the answer to a question just closed.
bool TouchDispatcher::isEchoOfAct(double touchedAt, Point touchedWhere) const {
    return acted_ && down_.empty() && fingerLiftedAt_ && touchedAt >= *fingerLiftedAt_ &&
           touchedAt - *fingerLiftedAt_ < kDoubleTapSpan &&
           touchedWhere.distanceTo(fingerLiftedWhere_) <= kDoubleTapReach;
}

void TouchDispatcher::begin(std::span<const TouchSample> samples) {
    // A finger that comes down twice lost its end on the way.
    finish(TouchPhase::Cancelled, samples);

    // The echo is followed still, so that its lift counts: a third quick touch is the same act again.
    if (!samples.empty() && isEchoOfAct(samples.front().happenedAt, samples.front().location)) {
        for (const TouchSample& sample : samples)
            down_.push_back({sample.id, sample.location, sample.location, sample.location});
        return;
    }
    acted_ = false;

    const Entries single = inOfferOrder();
    const Entries multi = multi_;
    const auto offer = [&single](const Touch& touch) {
        for (const auto& entry : single) {
            if (!entry->listener || !entry->listener->onTouchBegan(touch))
                continue;
            entry->heldIds.push_back(touch.id);
            if (entry->swallow == Swallow::Yes)
                return Swallow::Yes;
        }
        return Swallow::No;
    };

    std::vector<Touch> unswallowed;
    for (const TouchSample& sample : samples) {
        const Touch touch{sample.id, sample.location, sample.location, sample.location};
        down_.push_back(touch);
        if (offer(touch) == Swallow::No)
            unswallowed.push_back(touch);
    }

    for (const auto& entry : multi) {
        if (!entry->listener || unswallowed.empty())
            continue;
        for (const Touch& touch : unswallowed)
            entry->heldIds.push_back(touch.id);
        entry->listener->onTouchesBegan(unswallowed);
    }
}

// Brings the fingers up to date, and gives those that the samples name.
std::vector<Touch> TouchDispatcher::track(std::span<const TouchSample> samples) {
    std::vector<Touch> named;
    for (Touch& touch : down_) {
        touch.previousLocation = touch.location;
        if (const auto sample = std::ranges::find(samples, touch.id, &TouchSample::id); sample != samples.end()) {
            touch.location = sample->location;
            named.push_back(touch);
        }
    }
    return named;
}

void TouchDispatcher::move(std::span<const TouchSample> samples) {
    const std::vector<Touch> moved = track(samples);
    for (const Touch& touch : moved)
        for (const auto& entry : Entries(single_))
            if (entry->holds(touch))
                entry->listener->onTouchMoved(touch);

    for (const auto& entry : Entries(multi_))
        if (!entry->heldOf(moved).empty())
            entry->listener->onTouchesMoved(entry->heldOf(down_));
}

void TouchDispatcher::finish(TouchPhase phase, std::span<const TouchSample> samples) {
    const bool ended = phase == TouchPhase::Ended;
    const std::vector<Touch> lifted = track(samples);
    // Before the handlers, so that what they open knows the tap that opened it.
    if (ended && !lifted.empty()) {
        liftedAt_ = director().steppedSeconds();
        const TouchSample& last = std::ranges::max(samples, {}, &TouchSample::happenedAt);
        fingerLiftedAt_ = last.happenedAt;
        fingerLiftedWhere_ = last.location;
    }
    for (const Touch& touch : lifted) {
        std::erase_if(down_, [&touch](const Touch& other) { return other.id == touch.id; });
        for (const auto& entry : Entries(single_)) {
            if (!entry->holds(touch))
                continue;
            std::erase(entry->heldIds, touch.id);
            if (!ended) {
                entry->listener->onTouchCancelled(touch);
                continue;
            }
            entry->listener->onTouchEnded(touch);
            // The tap took away the control that it touched, as a close button takes its popup: what the finger
            // finds there next, a button of the screen beneath, is not what the player chose.
            if (!entry->listener)
                acted_ = true;
        }
    }

    for (const auto& entry : Entries(multi_)) {
        const std::vector<Touch> held = entry->heldOf(lifted);
        if (held.empty())
            continue;
        for (const Touch& touch : held)
            std::erase(entry->heldIds, touch.id);
        ended ? entry->listener->onTouchesEnded(held) : entry->listener->onTouchesCancelled(held);
    }
}

void TouchDispatcher::addBackKeyLayer(Layer* layer) {
    removeBackKeyLayer(layer);
    backKeyLayers_.emplace_back(layer);
}

void TouchDispatcher::removeBackKeyLayer(Layer* layer) {
    std::erase_if(backKeyLayers_, [layer](const Layer* known) { return !known || known == layer; });
}

void TouchDispatcher::dispatchBackKey() {
    for (Layer* layer : std::vector(backKeyLayers_))
        if (layer && std::ranges::count(backKeyLayers_, layer, &Weak<Layer>::get) > 0)
            layer->keyBackClicked();
}

void TouchDispatcher::reset() {
    *this = {};
}
