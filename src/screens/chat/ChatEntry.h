// What a row, a menu or the mail composer keeps of a chat entry. A reply can trim or delete the entry itself at any
// time, also while the panel is closed, so they copy it.
#pragma once

#include "core/Texts.h"
#include "model/chat/OM_Chat.h"

#include <cstdint>
#include <string>

struct ChatEntry {
    std::uint64_t id = 0;
    std::int64_t senderId = -1;
    std::int64_t capitalId = -1;
    int senderCountryType = 0;
    std::string senderName;
    std::string message;
    std::int64_t time = 0;
    bool world = false;
    AllianceChatKind allianceKind = AllianceChatKind::Text;
    WorldChatKind worldKind = WorldChatKind::None;
    std::int64_t allianceId = -1;
    int language = OM_Chat::kAnyLanguage;

    static ChatEntry of(const OM_Chat& chat) {
        return {chat.id,   chat.senderId, chat.capitalId,    chat.senderCountryType, chat.senderName, chat.message,
                chat.time, chat.world,    chat.allianceKind, chat.worldKind,         chat.allianceId, chat.language};
    }

    bool isNotice() const { return allianceKind == AllianceChatKind::Notice || worldKind == WorldChatKind::Notice; }
    int getDecodedLangType() const {
        for (int type = 0; type < kLanguageCount; ++type)
            if (OM_Chat::convertToChatLangFilterType(type) == language)
                return type;
        return language;
    }
};
