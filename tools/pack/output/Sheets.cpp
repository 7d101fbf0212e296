/*
 * Turns recipes into image files: pictures of their own, sprite sheets with a JSON index, and a
 * labelled contact sheet. Frames are painted in parallel, but they are placed and drawn on one
 * thread in a fixed order, so the layout does not depend on which thread finishes first. Shelves
 * does the placing for both kinds of sheet, and its final size becomes the size of the image.
 */
#include "output/Sheets.h"

#include "paint/Brush.h"
#include "paint/Paint.h"

namespace pack {
namespace {

constexpr int kSheetWidth = 2048;
constexpr int kTallestSheet = 4096;
// Each frame's edge is repeated around it, so that a stretched frame does not pick up its neighbours.
constexpr int kBleed = 2;

// Puts boxes side by side, in rows.
class Shelves {
public:
    explicit Shelves(int width) : limit_(width) {}

    // Returns the top left corner of the new box. With a limit of 100, boxes of 60x20, 30x10 and
    // 40x10 land at (0,0), (60,0) and (0,20), because 90 + 40 exceeds 100. The total size is then
    // 90x30.
    Point add(int width, int height) {
        // A box wider than the limit is still accepted if the row is empty; it then widens the
        // sheet.
        if (x_ > 0 && x_ + width > limit_) {
            x_ = 0;
            y_ = height_;
        }
        const Point at{1.0 * x_, 1.0 * y_};
        x_ += width;
        width_ = std::max(width_, x_);
        height_ = std::max(height_, y_ + height);
        return at;
    }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int limit_;
    // Width and height start at 1, so that a sheet without any frames still gives a valid image.
    int x_ = 0, y_ = 0, width_ = 1, height_ = 1;
};

void stretch(Pen& pen, const Image& image, Box box, double bleed = 0) {
    const Pen::Saved saved(pen);
    // The clip is set in the sheet's own coordinates, before the scaling, so the bleed stays the
    // same width however far the image is stretched.
    pen.rect(box.inset(-bleed)).clip();
    cairo_translate(pen, box.x, box.y);
    cairo_scale(pen, box.w / image.width(), box.h / image.height());
    // cairo ties a source to the transformation in force when it is set, so this has to follow the
    // translate and scale calls.
    cairo_set_source_surface(pen, image.surface(), 0, 0);
    // Padding repeats the outermost pixels beyond the image, and these fill the bleed.
    cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
    cairo_paint(pen);
}

std::vector<Frame> paintAll(const std::vector<Recipe>& recipes) {
    // The slots exist before the threads start, so each thread fills its own and the frames come
    // out in the order of the recipes.
    std::vector<std::vector<Frame>> painted(recipes.size());
    inParallel(recipes.size(), [&](size_t i) { painted[i] = paintFrames(recipes[i]); });
    std::vector<Frame> frames;
    for (const auto& some : painted)
        frames.insert(frames.end(), some.begin(), some.end());
    return frames;
}

void writeSheet(const fs::path& stem, const std::vector<Recipe>& recipes) {
    auto frames = paintAll(recipes);
    // Placing the tallest first keeps frames of similar height in a row and wastes less space. The
    // stable sort leaves equal heights in recipe order.
    std::ranges::stable_sort(frames, std::greater{}, [](const Frame& frame) { return frame.image.height(); });
    Shelves shelves(kSheetWidth);
    std::vector<Point> places;
    places.reserve(frames.size());
    // A frame of 100x50 reserves 104x54. The first is drawn at (2,2) and its right neighbour
    // starts at x = 106, so their bleeds touch but do not overlap. The JSON gives the frame
    // without its bleed.
    for (const auto& [name, image] : frames)
        places.push_back(shelves.add(image.width() + 2 * kBleed, image.height() + 2 * kBleed) + Point{kBleed, kBleed});
    if (shelves.height() > kTallestSheet)
        throw SourceError(recipes.back().place, "the sheet " + recipes.back().sheet + " is full; choose another");

    const Image sheet(shelves.width(), shelves.height());
    Pen pen(sheet);
    auto json = R"({"metadata":{"textureFileName":")" + stem.filename().string() + R"(.png"},"frames":{)";
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto& [name, image] = frames[i];
        const Box box{places[i].x, places[i].y, 1.0 * image.width(), 1.0 * image.height()};
        stretch(pen, image, box, kBleed);
        const auto whole = [](double value) { return std::to_string(static_cast<int>(value)); };
        json += (i ? ",\n\"" : "\n\"") + name + "\":{\"x\":" + whole(box.x) + ",\"y\":" + whole(box.y) +
                ",\"w\":" + whole(box.w) + ",\"h\":" + whole(box.h) + "}";
    }
    writeFile(stem.string() + ".png", sheet.png());
    writeFile(stem.string() + ".json", json + "\n}}\n");
}

Image sampleOf(const Recipe& recipe) {
    const auto frames = paintFrames(recipe);
    if (recipe.cut == Cut::Whole || recipe.cut == Cut::FourWay)
        return frames.front().image;
    // The other cuts give three frames: two ends that keep their size and a middle that is
    // stretched. A horizontal recipe of 30x20 makes a sample of 170x20, with the middle from x =
    // 30 to 140 and the last end at 140.
    constexpr int kStretch = 110;
    const bool across = recipe.cut == Cut::Horizontal;
    const double w = recipe.width, h = recipe.height;
    Image sample(across ? 2 * recipe.width + kStretch : recipe.width,
                 across ? recipe.height : 2 * recipe.height + kStretch);
    Pen pen(sample);
    pen.draw(frames[0].image, 0, 0);
    stretch(pen, frames[1].image, across ? Box{w, 0, kStretch, h} : Box{0, h, w, kStretch});
    pen.draw(frames[2].image, sample.width() - w, sample.height() - h);
    return sample;
}

} // namespace

void addPictureJobs(Jobs& jobs, const Recipes& recipes) {
    std::map<std::string, std::vector<Recipe>> bySheet;
    for (const auto& recipe : recipes.pictures) {
        if (!recipe.sheet.empty()) {
            bySheet[recipe.sheet].push_back(recipe);
            continue;
        }
        // The names from frameNames must be those that paintFrames gives, or runJobs would look
        // for files that were never written and repaint the picture on every run.
        jobs.push_back({recipe.frameNames(), recipe.fingerprint(), [recipe](const fs::path& folder) {
                            for (const auto& [name, image] : paintFrames(recipe))
                                writeFile(folder / name, name.ends_with(".jpg") ? image.jpeg() : image.png());
                        }});
    }
    for (const auto& [sheet, sheetFolder] : recipes.sheetFolders) {
        std::string stem = sheetFolder;
        stem.append("/").append(sheet).append("-hd");
        auto& members = bySheet[sheet];
        std::string fingerprint;
        // One changed recipe changes the fingerprint of the whole sheet, so all its members are
        // repainted together. This loop has to run before members is moved into the job.
        for (const auto& recipe : members)
            fingerprint += recipe.fingerprint();
        jobs.push_back({{stem + ".json", stem + ".png"},
                        fingerprint,
                        [stem, all = std::move(members)](const fs::path& folder) { writeSheet(folder / stem, all); }});
    }
}

Image contactSheet(const std::vector<Recipe>& recipes) {
    constexpr int kWidth = 1600, kGap = 8, kLabelHeight = 16, kNarrowestCell = 96;
    std::vector<Image> samples(recipes.size(), Image(1, 1));
    inParallel(recipes.size(), [&](size_t i) { samples[i] = sampleOf(recipes[i]); });

    Shelves shelves(kWidth);
    std::vector<Box> cells;
    for (const auto& sample : samples) {
        // Narrow pictures get a cell of 96 so that their name has room. A 40x30 sample reserves
        // 104x54, its cell starts at (8,8), and the sample is centred in it at x = 36.
        const int width = std::max(sample.width(), kNarrowestCell);
        const Point at = shelves.add(width + kGap, sample.height() + kLabelHeight + kGap);
        cells.push_back({at.x + kGap, at.y + kGap, 1.0 * width, 1.0 * sample.height()});
    }
    // Cells include a gap only on their left and top, so the sheet adds the one at the right and
    // bottom.
    Image sheet(shelves.width() + kGap, shelves.height() + kGap);
    Pen pen(sheet);
    pen.use(rgb(0x56645c));
    cairo_paint(pen);
    for (size_t i = 0; i < samples.size(); ++i) {
        const Box cell = cells[i];
        // Rounding down keeps samples on whole pixels, since a half pixel would blur them.
        pen.draw(samples[i], std::floor(cell.centre().x - samples[i].width() / 2.0), cell.y);
        paintLabel(pen, recipes[i].name, {cell.x, cell.y + cell.h, cell.w, kLabelHeight}, 11, kWhite);
    }
    return sheet;
}

} // namespace pack
