/*
 * Reads the .pic files of a folder into a list of pictures, each with its size, sheet and tree of
 * layers. Styles and sheets are gathered first, then the recipe lines are expanded into pictures,
 * and last the references between pictures are resolved, since each step needs all of the one
 * before. Styles and used pictures are copied into the tree as child layers, so a finished picture
 * describes itself. Errors are collected along the way and thrown together at the end, so one run
 * can report several.
 */
#include "source/Recipes.h"

#include "source/Ranges.h"
#include "source/Texts.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace pack {
namespace {

constexpr int kLargestSide = 2040;
// Both recursive steps below stop here; it is how a style or picture that contains itself is
// noticed.
constexpr int kDeepestNesting = 12;

using Words = std::vector<std::string>;

struct Variant {
    std::string_view suffix;
    State state;
};

// The order counts: a form takes its variants from the front, so button2 gets the normal and
// pressed pictures but no disabled one.
constexpr Variant kVariants[] = {{"", State::Normal}, {"_sel", State::Pressed}, {"_disable", State::Disabled}};

struct Form {
    std::string_view keyword;
    Cut cut;
    size_t variants;
};

constexpr Form kForms[] = {{"pic", Cut::Whole, 1},       {"button", Cut::Whole, 3},      {"button2", Cut::Whole, 2},
                           {"caption", Cut::Whole, 2},   {"hbox", Cut::Horizontal, 1},   {"vbox", Cut::Vertical, 1},
                           {"fourway", Cut::FourWay, 1}, {"hbutton", Cut::Horizontal, 3}};

// The body is kept as plain words and parsed anew at each use, after the parameters are filled in.
// The place tells which file the style belongs to.
struct Style {
    Words parameters;
    Words body;
    Place place;
};

// Limits options to letters and hyphens, so a word such as "2+2=4" stays a plain word.
bool isOptionName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalpha(c) || c == '-'; });
}

// The first word of a layer is its painter, even if it has an equals sign. An option given twice
// keeps the last value.
std::vector<Layer> parseLayers(std::span<const std::string> words, const Place& place) {
    std::vector<Layer> layers(1);
    for (const auto& word : words) {
        auto& layer = layers.back();
        const auto equals = word.find('=');
        if (word == "|")
            layers.emplace_back();
        else if (layer.painter.empty())
            layer.painter = word;
        else if (equals != std::string::npos && isOptionName(word.substr(0, equals)))
            layer.options[word.substr(0, equals)] = word.substr(equals + 1);
        else
            layer.words.push_back(word);
    }
    for (auto& layer : layers) {
        // Catches an empty list as well as a "|" at either end or two in a row.
        if (layer.painter.empty())
            throw SourceError(place, "a layer has no painter");
        layer.place = place;
    }
    return layers;
}

// Turns `text Build ko=...` into the text of one language.
void translate(std::vector<Layer>& layers, std::string_view language) {
    for (auto& layer : layers) {
        // Options of all languages are taken out, not just the wanted one, so they reach neither
        // the painter nor the fingerprint. A text without an option for the language keeps its
        // first word.
        for (const auto other : kLanguages)
            if (const auto option = layer.options.extract(std::string(other));
                option && other == language && !layer.words.empty())
                layer.words.front() = option.mapped();
        translate(layer.children, language);
    }
}

// Tabs separate the words and brackets show the nesting. Places are left out, so moving a recipe
// within its file does not change its description.
void describe(const std::vector<Layer>& layers, std::string& out) {
    for (const auto& layer : layers) {
        out += '(' + layer.painter;
        for (const auto& word : layer.words)
            out += '\t' + word;
        for (const auto& [name, value] : layer.options)
            out.append(1, '\t').append(name).append(1, '=').append(value);
        describe(layer.children, out);
        out += ')';
    }
}

// Good for one read, which moves the result out.
class Reader {
public:
    Recipes read(const fs::path& folder) {
        // Styles and sheets serve all files, so they come first.
        std::vector<std::pair<Words, Place>> lines;
        for (const auto& file : filesIn(folder, ".pic"))
            for (const auto& statement : readStatements(file))
                faults_.during([&] {
                    auto words = splitWords(statement);
                    if (words.front() == "style")
                        addStyle(words, statement.place);
                    else if (words.front() == "sheets")
                        addSheets(words, statement.place);
                    else
                        lines.emplace_back(std::move(words), statement.place);
                });
        // Lines keep their order within a file, because a "sheet" line applies to those after it.
        for (const auto& line : lines)
            faults_.during([&] { readLine(line.first, line.second); });
        // Waits until all pictures are known, so a picture may use one defined further down or in
        // another file.
        for (auto& recipe : recipes_.pictures)
            faults_.during([&] { resolveUses(recipe.layers, 0); });
        faults_.throwIfAny();
        return std::move(recipes_);
    }

private:
    void addStyle(const Words& words, const Place& place) {
        // The equals sign must come after the style's name; between them there may be no
        // parameters at all.
        const auto equals = std::ranges::find(words, "=");
        if (equals == words.end() || equals - words.begin() < 2)
            throw SourceError(place, "expected style NAME PARAMETERS = LAYERS");
        // The same name in two files is allowed. findStyle prefers the file's own, so a match from
        // this file means a true duplicate.
        if (const auto* other = findStyle(words[1], place.file); other && other->place.file == place.file)
            throw SourceError(place, words[1] + " is already defined at " + other->place.text());
        styles_.emplace(words[1], Style{{words.begin() + 2, equals}, {equals + 1, words.end()}, place});
    }

    // A file's own style comes before another's of the same name.
    const Style* findStyle(const std::string& name, const std::string& file) const {
        const auto [first, last] = styles_.equal_range(name);
        const auto own = std::find_if(first, last, [&](const auto& entry) { return entry.second.place.file == file; });
        // Without a style of its own, a file gets the one that was read first, or null if there is
        // none.
        return own != last ? &own->second : first != last ? &first->second : nullptr;
    }

    // sheets FOLDER NAMES [default]
    void addSheets(const Words& words, const Place& place) {
        if (words.size() != 3 && !(words.size() == 4 && words[3] == "default"))
            throw SourceError(place, "expected sheets FOLDER NAME [default]");
        for (const auto& item : expandRanges(words[2], place)) {
            checkName(words[1] + "/" + item.name, place);
            // Later "sheet" lines accept only names entered here.
            recipes_.sheetFolders[item.name] = words[1];
            if (words.size() == 4)
                defaultSheets_.push_back(item.name);
        }
    }

    void readLine(const Words& words, const Place& place) {
        // A sheet chosen in one file does not carry over to the next.
        if (place.file != file_) {
            file_ = place.file;
            sheet_.clear();
            sheetTakesFiles_ = false;
        }
        // sheet NAME [files]: with "files", a name with a folder goes into the sheet too, as a frame of that name.
        if (words.front() == "sheet") {
            const bool files = words.size() == 3 && words[2] == "files" && words[1] != "default";
            if ((words.size() != 2 && !files) || (words[1] != "default" && !recipes_.sheetFolders.contains(words[1])))
                throw SourceError(place, "expected sheet NAME [files], with a name from sheets.pic");
            // Empty stands for the default sheets, which currentSheet then chooses from.
            sheet_ = words[1] == "default" ? "" : words[1];
            sheetTakesFiles_ = files;
            return;
        }
        const auto* form = std::ranges::find(kForms, words.front(), &Form::keyword);
        if (form == std::end(kForms))
            throw SourceError(place, "\"" + words.front() + "\" is not a kind of recipe (pic, button, hbox, ...)");
        if (words.size() < 4)
            throw SourceError(place, "expected " + words.front() + " NAME WIDTHxHEIGHT LAYERS");
        for (const auto& item : expandRanges(words[1], place)) {
            Words rest;
            // The size is filled in along with the layers, so it too can vary with the name.
            for (const auto& word : std::span(words).subspan(2))
                rest.push_back(item.fill(word, place));
            addForm(*form, makeRecipe(item.name, rest, place));
        }
    }

    Recipe makeRecipe(std::string name, const Words& sizeAndLayers, const Place& place) const {
        checkName(name, place);
        // A name may be written with or without .png; it is dropped here and frameNames puts it
        // back, so both spellings count as the same picture.
        if (name.ends_with(".png"))
            name.resize(name.size() - 4);
        const auto size = split(sizeAndLayers.front(), 'x');
        if (size.size() != 2)
            throw SourceError(place, "\"" + sizeAndLayers.front() + "\" is not a size such as 64x48");
        const auto side = [&](const std::string& text) {
            const double value = parseNumber(text, place);
            // Checked before the fraction is cut off, so 64.5 becomes 64 and no side ends up as 0.
            if (value < 1 || value > kLargestSide)
                throw SourceError(place, "a side must be 1 to " + std::to_string(kLargestSide));
            return static_cast<int>(value);
        };
        Recipe recipe;
        recipe.name = name;
        recipe.width = side(size[0]);
        recipe.height = side(size[1]);
        recipe.layers = parseLayers(std::span(sizeAndLayers).subspan(1), place);
        // A name without a folder goes into a sheet, and one with a folder stays a file of its own
        // unless "files" was given. currentSheet is asked only when needed, as it throws if there
        // are no default sheets.
        recipe.sheet = name.find('/') == std::string::npos || sheetTakesFiles_ ? currentSheet(place) : "";
        if (!recipe.sheet.empty() && name.ends_with(".jpg"))
            throw SourceError(place, "a sheet holds no JPEG picture");
        recipe.place = place;
        applyStyles(recipe.layers, place.file, 0);
        return recipe;
    }

    // Keeps names relative and below the folder: no empty name, leading slash, backslash or "..".
    static void checkName(const std::string& name, const Place& place) {
        if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos ||
            name.find('\\') != std::string::npos)
            throw SourceError(place, "\"" + name + "\" is not a name inside the resource folder");
    }

    // The files share out the default sheets, so that a change repaints only a few of them.
    std::string currentSheet(const Place& place) const {
        if (!sheet_.empty())
            return sheet_;
        if (defaultSheets_.empty())
            throw SourceError(place, "there is no default sheet");
        const auto stem = fs::path(place.file).stem().string();
        // Adds up the letters of the file's name, so the choice is stable until the file is
        // renamed or the number of default sheets changes. The stem "ab" gives 97 + 98 = 195,
        // which with 4 sheets is number 3.
        return defaultSheets_[std::accumulate(stem.begin(), stem.end(), size_t{0}) % defaultSheets_.size()];
    }

    // Makes one picture for each variant, and for a caption also for each language: "Play" becomes
    // 0_menuText_Play, 0_menuText_Play_sel, 1_menuText_Play and so on. Other forms are translated
    // into the first language only.
    void addForm(const Form& form, const Recipe& base) {
        const bool caption = form.keyword == "caption";
        for (size_t language = 0; language < (caption ? kLanguages.size() : 1); ++language)
            for (const auto& variant : std::span(kVariants).first(form.variants)) {
                Recipe recipe = base;
                recipe.name = (caption ? std::to_string(language) + "_menuText_" : "") + base.name;
                recipe.name += variant.suffix;
                recipe.cut = form.cut;
                recipe.state = variant.state;
                translate(recipe.layers, kLanguages[language]);
                add(std::move(recipe));
            }
    }

    void add(Recipe recipe) {
        // All frames are checked before any is entered, so a rejected recipe leaves no names
        // behind.
        for (const auto& name : recipe.frameNames())
            if (const auto other = byFrame_.find(name); other != byFrame_.end())
                throw SourceError(recipe.place,
                                  name + " is already defined at " + recipes_.pictures[other->second].place.text());
        for (const auto& name : recipe.frameNames())
            byFrame_[name] = recipes_.pictures.size();
        recipes_.pictures.push_back(std::move(recipe));
    }

    // Replaces each layer whose painter is a style with a group that holds the style's layers. The
    // layer keeps its options.
    void applyStyles(std::vector<Layer>& layers, const std::string& file, int depth) const {
        for (auto& layer : layers) {
            const auto* style = findStyle(layer.painter, file);
            if (!style)
                continue;
            const auto& [parameters, styleBody, stylePlace] = *style;
            if (depth > kDeepestNesting)
                throw SourceError(stylePlace, layer.painter + " uses itself");
            // Names the first parameter that has no word.
            if (layer.words.size() < parameters.size())
                throw SourceError(layer.place, layer.painter + " needs " + parameters[layer.words.size()]);
            auto body = styleBody;
            // Filling in comes before parsing, so a parameter can stand for a painter or an
            // option's value. A value with spaces remains one word.
            for (auto& word : body)
                for (size_t i = 0; i < parameters.size(); ++i)
                    word = replaced(word, "$" + parameters[i], layer.words[i]);
            // Words beyond the parameters stay with the group.
            layer.words.erase(layer.words.begin(), layer.words.begin() + std::ssize(parameters));
            layer.painter = "group";
            layer.children = parseLayers(body, layer.place);
            // Looks names up from the style's own file, not the recipe's, so a style finds the
            // helpers defined beside it.
            applyStyles(layer.children, stylePlace.file, depth + 1);
        }
    }

    // Makes `use NAME` into `reuse WIDTH HEIGHT` with that picture's layers.
    void resolveUses(std::vector<Layer>& layers, int depth) const {
        for (auto& layer : layers) {
            if (layer.painter == "use") {
                const auto name = layer.words.empty() ? "" : layer.words.front();
                auto found = byFrame_.find(name);
                // The exact name is tried first, which finds JPEG pictures; others are registered
                // with .png.
                if (found == byFrame_.end())
                    found = byFrame_.find(name + ".png");
                if (found == byFrame_.end())
                    throw SourceError(layer.place, "there is no picture \"" + name + "\" to use");
                const auto& other = recipes_.pictures[found->second];
                // A copy, so the other picture stays as it is. If its own uses are not resolved
                // yet, the recursion below resolves them in the copy.
                layer.children = std::vector(other.layers);
                layer.painter = "reuse";
                // The name gives way to the height and the width goes in front of it: using a
                // 64x48 picture leaves the words 64 and 48, then any extra ones.
                layer.words.front() = std::to_string(other.height);
                layer.words.insert(layer.words.begin(), std::to_string(other.width));
            }
            if (depth > kDeepestNesting)
                throw SourceError(layer.place, "a picture uses itself");
            resolveUses(layer.children, depth + 1);
        }
    }

    Faults faults_;
    Recipes recipes_;
    std::multimap<std::string, Style> styles_;
    // From the file name of a frame to the index of its picture; a cut picture has three entries.
    std::map<std::string, size_t> byFrame_;
    Words defaultSheets_;
    std::string file_;
    std::string sheet_;
    bool sheetTakesFiles_ = false;
};

} // namespace

// These names must be unique over all pictures, so an hbox "a" clashes with a pic "a_left".
std::vector<std::string> Recipe::frameNames() const {
    switch (cut) {
    case Cut::Horizontal: return {name + "_left.png", name + "_middle.png", name + "_right.png"};
    case Cut::Vertical: return {name + "_top.png", name + "_middle.png", name + "_bottom.png"};
    case Cut::FourWay: return {name + "_corner.png", name + "_top.png", name + "_left.png"};
    case Cut::Whole: break;
    }
    return {name.ends_with(".jpg") ? name : name + ".png"};
}

// A text that changes with the name, size, cut, state or layers. Used pictures have been copied in
// by then, so a change in one also shows in the pictures that use it. The sheet is not part of it.
std::string Recipe::fingerprint() const {
    std::string out = name;
    for (const int number : {width, height, static_cast<int>(cut), static_cast<int>(state)})
        out += ' ' + std::to_string(number);
    describe(layers, out);
    return out;
}

Recipes readRecipes(const fs::path& folder) {
    return Reader().read(folder);
}

} // namespace pack
