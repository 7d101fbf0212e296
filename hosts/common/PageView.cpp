/*
 * Fetches a page through the given callback, has PageRenderer lay it out and paint it, and puts
 * the picture in a scrolling list. Control runs from open to read, on to receivePicture for each
 * picture, and to present once none is awaited; a failure ends in showMessage instead. A tap comes
 * back through followLinkAt to open. The generation number ties each answer to the open that asked
 * for it.
 */
#include "hosts/common/PageView.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "hosts/common/PageRenderer.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Above every touch of the game, like a view of the phone's own over it.
constexpr int kBeforeTheGame = -1'000'000;
constexpr Color4B kPaper{246, 236, 210, 255};
constexpr Color4B kInk{59, 42, 23, 255};
constexpr float kMessageSize = 20;
constexpr float kMargin = 24;
// A drag shorter than this is a tap.
constexpr float kTapDistance = 12;
constexpr float kPointsPerNotch = 60;
constexpr int kTallestTexture = 4096;

// Each view adds itself here when built. The entries are weak, so a destroyed view needs no
// removal of its own; scrollPageAt sweeps out the dead ones.
std::vector<Weak<PageView>>& shownPages() {
    static std::vector<Weak<PageView>> pages;
    return pages;
}

// The page's words, where they are drawn, for whoever reads the screen; the picture of the page draws them.
class PageText final : public TextLabel {
public:
    PageText(std::string_view text, float size) : TextLabel(text, size) {}
    void draw(Renderer&) override {}
};

} // namespace

// The scrolling page, whose taps follow links.
class PageList final : public ExClippingScrollLayer {
public:
    explicit PageList(PageView& view) : view_(&view) {}
    void onTouchEnded(const Touch& touch) override {
        ExClippingScrollLayer::onTouchEnded(touch);
        // Only the start and end of the touch are compared, so a drag that comes back to within 12
        // points of its start also counts as a tap.
        if ((touch.location - touch.startLocation).length() < kTapDistance)
            if (view_)
                view_->followLinkAt(toLocal(touch.location));
    }

private:
    Weak<PageView> view_;
};

PageView::PageView(Rect frame, std::string site, Fetch fetch)
    : frame_(frame), site_(std::move(site)), fetch_(std::move(fetch)) {
    setContentSize(frame.size());
    setPosition(frame.origin());
    addChild(make<ColorLayer>(kPaper, frame.size()));
    shownPages().emplace_back(this);
}

PageView::~PageView() = default;

bool PageView::isOnTheSite(const std::string& address) const {
    // Every string starts with an empty one, so without the first test an empty site would let any
    // address pass.
    return !site_.empty() && address.starts_with(site_) && address.find("/../") == std::string::npos;
}

void PageView::open(const std::string& address) {
    // Counted up even for an address that is then refused, so that a late answer for the previous
    // page cannot replace the message.
    const int generation = ++generation_;
    if (!isOnTheSite(address)) {
        showMessage(getStringForIPhone("tHostText_PageElsewhere") + "\n" + address);
        return;
    }
    address_ = address;
    fetch_(address, [self = Weak<PageView>(this), address, generation](const std::optional<std::string>& html) {
        if (self && self->generation_ == generation)
            self->read(address, html);
    });
}

void PageView::read(const std::string& address, const std::optional<std::string>& html) {
    if (!html) {
        showMessage(getStringForIPhone("tHostText_PageNotLoaded") + "\n" + address);
        return;
    }
    try {
        page_ = std::make_unique<PageRenderer>(*html, address);
    } catch (const PageFault& fault) {
        page_.reset();
        showMessage(formatText(getStringForIPhone("tHostText_PageCannotBeShown"), fault.what()));
        return;
    }
    std::vector<std::string> pictures = page_->pictures();
    std::erase_if(pictures, [this](const std::string& picture) { return !isOnTheSite(picture); });
    // Set before the first fetch, since an answer may come within the call itself; counting up in
    // the loop could reach zero early and present the page too soon.
    picturesAwaited_ = static_cast<int>(pictures.size());
    if (picturesAwaited_ == 0)
        return present();
    const int generation = generation_;
    for (const std::string& picture : pictures)
        fetch_(picture, [self = Weak<PageView>(this), picture, generation](const std::optional<std::string>& file) {
            if (self && self->generation_ == generation)
                self->receivePicture(picture, file);
        });
}

void PageView::receivePicture(const std::string& address, const std::optional<std::string>& file) {
    // A picture that could not be had still counts as answered below, so the page is shown without
    // it rather than waiting for ever.
    if (file && page_)
        page_->givePicture(address, {reinterpret_cast<const std::uint8_t*>(file->data()), file->size()});
    if (--picturesAwaited_ == 0)
        present();
}

void PageView::present() {
    clear();
    const float scale = director().pixelsPerPoint();
    page_->layOut(frame_.width);
    Image picture = page_->paint(scale, kTallestTexture);
    // The height comes from the painted picture, not from the page, as painting stops at 4096
    // pixels: at 2 pixels a point that is 2048 points.
    const Size size{frame_.width, static_cast<float>(picture.height) / scale};

    auto* content = make<Node>();
    content->setContentSize(size);
    Sprite* sprite = Sprite::fromTexture(make<Texture>(std::move(picture), "page " + address_));
    sprite->setAnchor({0, 0});
    // Fits the picture to the frame's width; the lower bound of 1 avoids dividing by zero.
    sprite->setScale(size.width / std::max(sprite->contentSize().width, 1.0f));
    content->addChild(sprite);
    for (const PageWords& words : page_->words()) {
        // Words that reach below the painted part have no picture behind them, so they get no
        // label.
        if (words.box.y + words.box.height > size.height)
            continue;
        auto* text = make<PageText>(words.text, words.fontSize);
        text->setAnchor({0.5f, 0.5f});
        // The page measures down from its top, nodes up from their bottom. On a page 1000 high,
        // words at y 100 and 20 high are centred at 1000 - 100 - 10 = 890.
        text->setPosition({words.box.x + words.box.width / 2, size.height - words.box.y - words.box.height / 2});
        content->addChild(text);
    }

    auto* list = make<PageList>(*this);
    list->initExClippingScrollLayer(kBeforeTheGame);
    // A page shorter than the frame gets a list as tall as the frame and is pushed up to its top:
    // 300 points in a frame of 500 sit at y 200.
    const float listHeight = std::max(size.height, frame_.height);
    content->setPosition({0, listHeight - size.height});
    list->addChild(content);
    list->setContentSize({frame_.width, listHeight});
    list->setBoundaryRect({Point(), frame_.size()});
    list->followBoundary();
    list->scrollToStart();
    addChild(list);
    list_ = list;
}

void PageView::showMessage(const std::string& text) {
    clear();
    // Without a page, followLinkAt does nothing while a message is shown.
    page_.reset();
    auto* label = make<TextLabel>(text, kMessageSize, Size{frame_.width - 2 * kMargin, 0}, TextAlignment::Centre);
    label->setColor({kInk.r, kInk.g, kInk.b});
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(frame_.size().centre());
    addChild(label);
    message_ = label;
}

void PageView::clear() {
    if (list_)
        list_->removeFromParent();
    if (message_)
        message_->removeFromParent();
}

void PageView::followLinkAt(Point inList) {
    if (!page_ || !list_)
        return;
    const float height = list_->contentSize().height;
    // Turns the list's upward y into the page's downward one. The page's top is at the list's top
    // even when the page is short, so the list's height serves: y 450 in a list of 500 is 50 down
    // the page.
    const std::optional<std::string> link = page_->linkAt({inList.x, height - inList.y});
    if (!link)
        return;
    // A link to a place on this page leaves it where it is.
    if (link->starts_with(address_ + "#"))
        return;
    open(*link);
}

bool PageView::scrollPageAt(Point point, float notches) {
    // Must come before the loop, which uses each entry without checking that its view still
    // exists.
    std::erase_if(shownPages(), [](const Weak<PageView>& page) { return !page; });
    for (const Weak<PageView>& page : shownPages()) {
        ExClippingScrollLayer* list = page->list_.get();
        if (!list || !page->isVisibleInTree() || !Rect{Point(), page->frame_.size()}.contains(page->toLocal(point)))
            continue;
        // Positive notches lower the list by 60 points each, bringing higher parts of the page
        // into view; fixPosition has to follow the move.
        list->setPosition(list->position() - Point(0, notches * kPointsPerNotch));
        list->fixPosition();
        return true;
    }
    return false;
}
