// A large texture that many small pictures from files share, so that a city of different buildings is drawn in a
// few calls instead of one a building. Each picture keeps its own Texture, of its own size; only the renderer draws
// from the page, and the GPU fills the page from the pictures' files.
#pragma once

#include "engine/Weak.h"
#include "engine/render/Texture.h"

#include <vector>

class TexturePage final : public Texture {
public:
    static constexpr int kSide = 2048;
    // A page is as wide as its side and only as high as its pictures need, doubling from this up to its side: the
    // driver keeps every pixel of it. Doubling keeps every texture coordinate exact, so a picture looks the same.
    static constexpr int kFirstHeight = 512;
    // Larger pictures keep a texture of their own.
    static constexpr int kLargestPicture = 512;
    // Each picture's edge is repeated around it, so that filtering at its border reads no neighbour.
    static constexpr int kPadding = 2;
    // A white block in the first corner, which plain colour is drawn from, so that it joins the page's batches.
    static constexpr int kWhiteSide = 4;

    // Puts a picture from a file into a page with room, or into a new one. Pictures that are too large, or made in
    // memory, stay as they are.
    static void admit(Texture& picture);

    TexturePage();

    // How often a page has grown: a frame drawn while one grew holds coordinates in its old rows.
    static int growths();

    // The pictures still to upload, each with its edges repeated: (pixels, the place of the padded block).
    struct Upload {
        std::vector<std::uint8_t> pixels;
        Rect place;
    };
    std::vector<Upload> takeUploads();
    // After a context loss every picture uploads again.
    void uploadAllAgain();

private:
    friend class Texture;

    struct Slot {
        Weak<Texture> picture; // null: free to reuse
        Rect place;            // with the padding
        bool uploaded = false;
    };

    bool place(Texture& picture);
    void release(const Texture& picture);
    // A higher texture, into which every picture uploads again.
    void growTo(int height);

    std::vector<Slot> slots_;
    bool whiteUploaded_ = false;
    // Shelves fill from the bottom of the page up, each left to right; the first begins after the white block.
    int shelfBottom_ = 0;
    int shelfHeight_ = kWhiteSide;
    int shelfRight_ = kWhiteSide;
};
