// Where the options were opened, which decides their pages and where Back leads.
#pragma once

struct OptionMode {
    enum : int { Login = 0, CountryChoice = 1, FromKingdom = 2, FromMailBox = 3, FromMail = 4 };

    static constexpr bool isInGame(int mode) { return mode > CountryChoice; }
};
