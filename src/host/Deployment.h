// The addresses and identifiers of one edition of the game. A host may change them before nativeInit.
#pragma once

#include <string>

inline constexpr int kClientVersion = 381;
inline constexpr int kPlatformCode = 2; // how the servers and the logs know this kind of device
inline constexpr int kDefaultEntryPort = 20100;

struct OfferWallAccount {
    std::string appId;
    std::string secretKey;
};

struct Deployment {
    std::string tessilyEntryHost = "127.0.0.1"; // world 0, the default
    std::string fenmoorEntryHost = "127.0.0.1"; // world 1

    // Base addresses, without a closing slash.
    std::string helpServer = "http://127.0.0.1:20180"; // the version information and the help pages
    std::string logServer = "http://127.0.0.1:20180";  // the first-time-experience pages
    std::string socialPictures = "http://127.0.0.1:20180/social";

    std::string storeDetailsPage = "http://127.0.0.1:20180/store/details";
    std::string leaderboardId;
    // Marks an account that logs in through its linked game-services account. Never to be logged.
    std::string linkedAccountPassword = "mevlr";

    OfferWallAccount offerWall;
    OfferWallAccount offerWallTStore;
    OfferWallAccount offerWallGoogle;
};

Deployment& deployment();

// This app's page in the store.
std::string storePageAddress();
