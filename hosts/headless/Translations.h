// What an English text of the game stands for in another language, so that a script written in English plays in it.
#pragma once

#include "hosts/common/Screen.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The language by its code ("ko"), as an index of the game's list; throws when there is no such language.
int languageNumbered(std::string_view code);

class Translations {
public:
    // A text's fixed pieces, one more than its placeholders, and of each placeholder the argument that it takes and
    // whether that is a number.
    struct Format {
        std::vector<std::string> pieces{""};
        std::vector<int> arguments;
        std::vector<bool> numbers;
        std::size_t fixed = 0; // characters in the pieces
    };
    static Format formatOf(std::string_view text);

    // Every text of the game's own tables, of the realm's and of its web site in that language, by its English.
    explicit Translations(int language);

    // What a label shows in that language where it shows the English text: a text of the tables (any of its
    // translations, where the tables translate it in several ways), one line of one, a text made from one with its
    // pieces translated ("%s Lv.%d,"), the text with the names of the tables that it holds translated ("Lv.2 Stone
    // Cutter"), or else a part of a few texts (or, where no text holds it, of a few formats), whose whole translations
    // stand for it, or the beginning of
    // a web page's paragraph or sentence, whose translation's opening does; and the English itself, which the game
    // keeps for names. None: nothing of the tables or the site says it.
    std::optional<TextPattern> operator()(const std::string& english) const;

private:
    struct FormatPair {
        Format english;
        Format translated;
    };

    std::optional<TextPattern> translate(const std::string& english) const;
    std::optional<std::string> filled(const std::string& english) const;
    std::optional<std::string> named(const std::string& english) const;
    std::optional<TextPattern> within(const std::string& english) const;
    std::optional<TextPattern> withinFormat(const std::string& english) const;
    std::optional<TextPattern> onPage(const std::string& english) const;
    std::string piece(const std::string& english) const;

    std::map<std::string, std::vector<std::string>, std::less<>> whole_; // by the English
    std::vector<FormatPair> formats_;
    std::vector<std::pair<std::string, std::string>> paragraphs_; // of the web site: the English, the translation
};
