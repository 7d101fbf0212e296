// The host's web view: a page of the realm's web site drawn into the game window over the frame it was given, scrolled
// by drag and wheel, its links leading to the site's other pages. It opens no page from anywhere else, and says so.
// What a page shows it also holds as words on the screen, so that a player's script can read it and tap its links.
#pragma once

#include "engine/Node.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ExClippingScrollLayer;
class PageRenderer;

class PageView final : public Node {
public:
    using Answer = std::function<void(const std::optional<std::string>& body)>;
    // Fetches a page or a picture of the site; none: it could not be had. The answer may come on a later frame.
    using Fetch = std::function<void(const std::string& address, Answer answer)>;

    // The frame is in points of the scene; the site is the address that every page it opens starts with.
    PageView(Rect frame, std::string site, Fetch fetch);
    ~PageView() override;

    void open(const std::string& address);
    const std::string& address() const { return address_; }

    // The wheel over a shown page scrolls it; false where no page lies under that point of the scene.
    static bool scrollPageAt(Point point, float notches);

private:
    bool isOnTheSite(const std::string& address) const;
    void read(const std::string& address, const std::optional<std::string>& html);
    void receivePicture(const std::string& address, const std::optional<std::string>& file);
    void present();
    void showMessage(const std::string& text);
    void followLinkAt(Point inList);
    void clear();

    Rect frame_;
    std::string site_;
    Fetch fetch_;
    std::string address_;
    std::unique_ptr<PageRenderer> page_;
    int picturesAwaited_ = 0;
    // Answers for a page that has since been left are dropped.
    int generation_ = 0;
    Weak<ExClippingScrollLayer> list_;
    Weak<Node> message_;
    friend class PageList;
};
