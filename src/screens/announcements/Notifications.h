// The kinds of news that reach the player from the server, and that the player's actions send to others.
#pragma once

enum class ServerNotification {
    CityAttacked = 1,
    MailArrived = 2,
    Invited = 3,
    Promoted = 4,
    Demoted = 5,
    Expelled = 6,
    GiftArrived = 7,
    Delegated = 8,
    TrapArrived = 10,
};

enum class PushKind { Battle = 0, Mail = 1, Share = 4, SocialGift = 6, SocialInvitation = 7 };
