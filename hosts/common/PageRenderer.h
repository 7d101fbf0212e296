// A web page laid out and painted as the phone's web view would: HTML and CSS through the page engine, drawn with
// Cairo and Pango. It knows nothing of networks: the caller fetches the page and its pictures. Pages come from outside,
// so a page that is too large or nested too deeply is refused, and no script of a page ever runs.
#pragma once

#include "engine/Geometry.h"
#include "engine/render/Image.h"

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Why a page cannot be shown.
class PageFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A run of words on one line, where the page draws it: in the page's points, from its top left.
struct PageWords {
    std::string text;
    Rect box;
    float fontSize = 0;
};

class PageRenderer {
public:
    static constexpr std::size_t kLargestPage = std::size_t{256} * 1024;
    static constexpr int kDeepestNesting = 64;
    static constexpr std::size_t kMostPictures = 16;

    // Throws PageFault.
    PageRenderer(std::string_view html, std::string address);
    ~PageRenderer();
    PageRenderer(const PageRenderer&) = delete;
    PageRenderer& operator=(const PageRenderer&) = delete;

    const std::string& address() const { return address_; }
    std::string title() const;
    // The full addresses of the pictures that the page shows, for the caller to fetch before laying it out.
    std::vector<std::string> pictures() const;
    // A picture that cannot be decoded is left out of the page.
    void givePicture(const std::string& address, std::span<const std::uint8_t> file);

    // Lays the page out this wide, in points; then its height is known.
    void layOut(float width);
    float height() const;
    // Paints the page at so many pixels a point, no taller than that many pixels, and notes its words.
    Image paint(float scale, int tallest);
    const std::vector<PageWords>& words() const;
    // The full address of the link at this point of the page, if one is there.
    std::optional<std::string> linkAt(Point point);

private:
    class Container;
    std::unique_ptr<Container> container_;
    std::string address_;
};

// Where a link leads from the page at that address: the scheme and server stay those of the page unless the link
// names its own.
std::string resolveAddress(std::string_view page, std::string_view link);
