/*
 * Gathers jobs for pictures, texts, fonts, sounds and particles into one list, then hands it to
 * runJobs, which writes just the stale ones. Sources are read and parsed while the list is built,
 * but painting, playing scores and looking up fonts wait inside each job's write function. Those
 * functions hold copies of what they need, since they run after the loops that made them have
 * ended. writeContactSheet uses no jobs: it paints the chosen recipes straight into one file.
 */
#include "Pack.h"

#include "output/Sheets.h"
#include "sound/Score.h"
#include "source/Texts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace pack {
namespace {

fs::path findFont(const std::string& pattern, const Place& place) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        wanted ? FcFontList(nullptr, wanted.get(), nullptr) : nullptr, FcFontSetDestroy);
    FcChar8* file = nullptr;
    // A pattern that cannot be parsed leaves found null and so ends in the same error as one that
    // fits no font. Of several fitting fonts the first is taken.
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        throw SourceError(place, "the font \"" + pattern + "\" is not installed");
    // The string belongs to the font set, so the path has to copy it before found is destroyed.
    return reinterpret_cast<const char*>(file);
}

void addFontJobs(Jobs& jobs, const fs::path& list) {
    if (!fs::exists(list))
        return;
    for (const auto& statement : readStatements(list)) {
        const auto font = splitAssignment(statement);
        const auto name = "Fonts/" + font.first;
        // The fingerprint is the pattern, not the font file it leads to. The job still runs again
        // if that font vanishes, because fs::exists follows the link and reports a dangling one as
        // missing.
        jobs.push_back({{name}, font.second, [=](const fs::path& folder) {
                            fs::create_directories((folder / name).parent_path());
                            // create_symlink fails on a name that is taken. Removing a link leaves
                            // its target alone.
                            fs::remove(folder / name);
                            fs::create_symlink(findFont(font.second, statement.place), folder / name);
                        }});
    }
}

void addTextJobs(Jobs& jobs, const fs::path& folder) {
    for (const auto& [name, texts] : readTexts(folder))
        jobs.push_back(plainFile(name, propertyList(texts)));
}

// A score is parsed here, so a faulty one is reported before anything is written, but it is played
// and encoded only if its job is stale.
void addSoundJobs(Jobs& jobs, const fs::path& folder) {
    std::map<std::string, Place> known;
    for (const auto& file : filesIn(folder, ".snd"))
        for (const auto& statement : readStatements(file)) {
            const auto score = parseScore(statement);
            const auto name = "sound/" + score.name + ".mp3";
            // The map outlives the loop over files, so a name used twice is caught even across two
            // .snd files.
            if (const auto [other, isNew] = known.emplace(name, statement.place); !isNew)
                throw SourceError(statement.place, name + " is already defined at " + other->second.text());
            jobs.push_back(
                {{name}, statement.text, [=](const fs::path& out) { writeFile(out / name, encodeMp3(play(score))); }});
        }
}

void addParticleJobs(Jobs& jobs, const fs::path& folder) {
    for (const auto& file : filesIn(folder, ".txt")) {
        // Keys must be unique within one file only; each file starts with an empty dictionary and
        // becomes one .plist.
        Dictionary settings;
        for (const auto& statement : readStatements(file))
            if (!settings.insert(splitAssignment(statement)).second)
                throw SourceError(statement.place, "this key is already defined");
        jobs.push_back(plainFile("particle/" + file.stem().string() + ".plist", propertyList(settings)));
    }
}

// The map gives the city its geometry. Its one tile shows only beyond the painted ground.
std::string baseMap() {
    constexpr int kSide = 84;
    std::string tiles = "1";
    // The first tile is already in the string, so counting starts at 1. A row ends whenever i is a
    // multiple of 84, which gives 84 rows and 7056 tiles with no comma after the last.
    for (int i = 1; i < kSide * kSide; ++i)
        tiles += i % kSide ? ",1" : ",\n1";
    return replaced(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="isometric" width="SIDE" height="SIDE" tilewidth="40" tileheight="30">
<tileset firstgid="1" name="ground" tilewidth="40" tileheight="30"><image source="ground.png" width="40" height="30"/></tileset>
<layer name="ground" width="SIDE" height="SIDE"><data encoding="csv">
)",
                    "SIDE", std::to_string(kSide)) +
           tiles + "\n</data></layer>\n</map>\n";
}

} // namespace

size_t packResources(const fs::path& content, const fs::path& resources, std::string_view version) {
    Jobs jobs;
    Faults faults;
    faults.during([&] { addPictureJobs(jobs, readRecipes(content / "pictures")); });
    faults.during([&] { addTextJobs(jobs, content / "texts"); });
    faults.during([&] { addFontJobs(jobs, content / "fonts.txt"); });
    faults.during([&] { addSoundJobs(jobs, content / "sounds"); });
    faults.during([&] { addParticleJobs(jobs, content / "particles"); });
    jobs.push_back(plainFile("TiledMaps/base.tmx", baseMap()));
    // This must come before runJobs. A source with a fault leaves its jobs out of the list, and
    // runJobs would take their files for abandoned ones and delete them.
    faults.throwIfAny();
    return runJobs(jobs, resources, version);
}

void writeContactSheet(const fs::path& content, const fs::path& file, const std::vector<std::string>& patterns) {
    auto pictures = readRecipes(content / "pictures").pictures;
    // Patterns are compared by file name alone, so "pictures/a.pic" and "a.pic" choose the same
    // recipes. With no patterns at all, every picture is dropped and the error below follows.
    std::erase_if(pictures, [&](const Recipe& recipe) {
        return std::ranges::none_of(patterns, [&](const std::string& pattern) {
            return recipe.name.find(pattern) != std::string::npos ||
                   fs::path(recipe.place.file).filename() == fs::path(pattern).filename();
        });
    });
    if (pictures.empty())
        throw std::runtime_error("no picture matches");
    writeFile(file, contactSheet(pictures).png());
}

} // namespace pack
